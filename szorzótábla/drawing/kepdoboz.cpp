#include "kepdoboz.h"

#include "twips.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIODevice>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

KepDoboz::KepDoboz(QWidget *parent)
    : QWidget(parent)
{
    // The system window colours, whatever the parent window's background.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

KepDoboz *KepDoboz::másolat(const KepDoboz &minta, QWidget *parent)
{
    auto *új = new KepDoboz(parent);
    új->hide();
    új->setPalette(minta.palette());
    új->setFont(minta.font());
    twips::téglalap_beállít(új, twips::téglalap(&minta));
    új->m_húzható = minta.m_húzható;
    új->setAcceptDrops(minta.acceptDrops());
    új->setObjectName(minta.objectName());
    return új;
}

void KepDoboz::töröl()
{
    m_rajzok.clear();
    m_pozíció = QPointF();
    setAccessibleName(QString());
    update();
}

void KepDoboz::szöveget_rajzol(const QString &szöveg)
{
    m_rajzok.append({szöveg, font(), m_pozíció});
    setAccessibleName(látható_szöveg());
    update();
}

QString KepDoboz::látható_szöveg() const
{
    return m_rajzok.isEmpty() ? QString() : m_rajzok.last().szöveg;
}

double KepDoboz::belső_szélesség() const
{
    return std::max(0.0, twips::téglalap(this).width() - twips::twipre(2 * keret_pixel));
}

double KepDoboz::belső_magasság() const
{
    return std::max(0.0, twips::téglalap(this).height() - twips::twipre(2 * keret_pixel));
}

QString KepDoboz::mime_típus()
{
    return QStringLiteral("application/x-zimzom-csempe");
}

QMimeData *KepDoboz::húzás_adat(int index)
{
    QByteArray bájtok;
    QDataStream(&bájtok, QIODevice::WriteOnly) << qint32(index);
    auto *adat = new QMimeData;
    adat->setData(mime_típus(), bájtok);
    return adat;
}

int KepDoboz::húzott_index(const QMimeData *adat)
{
    if (!adat || !adat->hasFormat(mime_típus()))
        return -1;
    qint32 index = -1;
    QDataStream be(adat->data(mime_típus()));
    be >> index;
    return be.status() == QDataStream::Ok ? index : -1;
}

void KepDoboz::paintEvent(QPaintEvent *)
{
    QPainter festő(this);
    festő.fillRect(rect(), palette().color(QPalette::Window));
    if (m_kiemelve)
        festő.fillRect(rect(), palette().color(QPalette::Highlight).lighter(170));
    festő.setPen(palette().color(QPalette::WindowText));
    festő.translate(keret_pixel, keret_pixel);
    for (const Rajz &r : m_rajzok) {
        festő.setFont(r.betű);
        const QPointF hely(r.pozíció.x() / twips::pixelenként, r.pozíció.y() / twips::pixelenként);
        festő.drawText(QRectF(hely, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, r.szöveg);
    }
    festő.resetTransform();
    qDrawShadePanel(&festő, rect(), palette(), true, keret_pixel);
}

void KepDoboz::mousePressEvent(QMouseEvent *event)
{
    m_lenyomva = event->button() == Qt::LeftButton;
    if (m_húzható && m_lenyomva && isVisible()) {
        m_lenyomva = false;
        húzást_indít();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KepDoboz::mouseReleaseEvent(QMouseEvent *event)
{
    const bool kattintás = m_lenyomva && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_lenyomva = false;
    if (kattintás)
        emit kattintva();
    QWidget::mouseReleaseEvent(event);
}

void KepDoboz::húzást_indít()
{
    auto *húzás = new QDrag(this);
    húzás->setMimeData(húzás_adat(m_index));
    // A picture of the tile follows the pointer, held where it was grabbed.
    húzás->setPixmap(grab());
    húzás->setHotSpot(mapFromGlobal(QCursor::pos()));
    húzás->exec(Qt::MoveAction);
}

void KepDoboz::kiemelés(bool be)
{
    if (m_kiemelve == be)
        return;
    m_kiemelve = be;
    update();
}

void KepDoboz::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(mime_típus())) {
        event->acceptProposedAction();
        kiemelés(m_kiemelhető);
    } else {
        event->ignore();
    }
}

void KepDoboz::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(mime_típus())) {
        event->acceptProposedAction();
        kiemelés(m_kiemelhető);
    } else {
        event->ignore();
    }
}

void KepDoboz::dragLeaveEvent(QDragLeaveEvent *)
{
    kiemelés(false);
}

void KepDoboz::dropEvent(QDropEvent *event)
{
    kiemelés(false);
    // The tile itself, not its index: a tile held while the next task was
    // made is no longer part of the row, and an index would name another.
    auto *forrás = qobject_cast<KepDoboz *>(event->source());
    if (!forrás || húzott_index(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit ledobva(forrás);
}
