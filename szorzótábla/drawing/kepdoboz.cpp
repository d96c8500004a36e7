// SPDX-License-Identifier: GPL-3.0-or-later
#include "kepdoboz.h"

#include "ablakminta.h"
#include "betumasolat.h"
#include "kepdoboz_eleres.h"
#include "twips.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIODevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <qdrawutil.h>

KepDoboz::KepDoboz(QWidget *parent)
    : QWidget(parent)
{
    // The system window colours, whatever the parent window's background.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    // paintEvent fills the whole rectangle before it draws anything, so the toolkit need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    kepdoboz_eleres::telepít();
}

KepDoboz *KepDoboz::másolat(const KepDoboz &minta, QWidget *parent)
{
    // Only settings are copied. The drawings, tag, index, text position, wrong-answer state and
    // drop-highlight setting start empty or at their defaults, and the copy stays hidden until the
    // caller shows it.
    auto *új = new KepDoboz(parent);
    új->hide();
    új->setPalette(minta.palette());
    új->setFont(minta.font());
    twips::téglalap_beállít(új, twips::téglalap(&minta));
    új->m_húzható = minta.m_húzható;
    új->m_kattintásra = minta.m_kattintásra;
    új->setAcceptDrops(minta.acceptDrops());
    új->setObjectName(minta.objectName());
    új->setFocusPolicy(minta.focusPolicy());
    új->m_lenyomható = minta.m_lenyomható;
    új->m_üres_név = minta.m_üres_név;
    return új;
}

void KepDoboz::töröl()
{
    // Dropping the drawings also drops their laid-out lines. Resetting the position means the next
    // text lands at the top left unless pozíció_beállít moves it first.
    m_rajzok.clear();
    m_pozíció = QPointF();
    // With nothing shown, the accessible name falls back to the empty-box name.
    név_frissít();
    update();
}

void KepDoboz::szöveget_rajzol(const QString &szöveg)
{
    // The resolution is recorded with the line so paintEvent can tell when the box has since moved
    // to a screen of another resolution.
    Rajz rajz{szöveg, font(), m_pozíció, nullptr, logicalDpiY()};
    // When no copy can be made, `sor` stays empty and paintEvent draws the text with the toolkit's
    // own drawText.
    if (const QRawFont másolat = betumasolat::méretezett(rajz.betű, szöveg, rajz.dpi); másolat.isValid())
        rajz.sor = betumasolat::sor(rajz.betű, másolat, szöveg);
    m_rajzok.append(std::move(rajz));
    név_frissít();
    update();
}

void KepDoboz::név_frissít()
{
    // Screen readers name a box by what it shows.
    const QString látható = látható_szöveg();
    const QString név = látható.isEmpty() ? m_üres_név : látható;
    // Drawing the same text again changes no name, so it raises no signal for screen readers.
    if (név == accessibleName())
        return;
    setAccessibleName(név);
    emit nev_valtozott();
}

void KepDoboz::üres_név_beállít(const QString &név)
{
    m_üres_név = név;
    név_frissít();
}

void KepDoboz::hibás_beállít(bool hibás)
{
    if (m_hibás == hibás)
        return;
    m_hibás = hibás;
    update();
    emit hibas_valtozott();
}

void KepDoboz::lenyom(bool akadálymentesen)
{
    if (m_lenyomható && isVisible()) {
        // The flag is set before the signal so that handlers of lenyomva can read it through
        // akadálymentesen_lenyomva.
        m_akadálymentesen = akadálymentesen;
        emit lenyomva();
    }
}

int KepDoboz::fókuszjel_szélesség() const
{
    // For example, a 120×60 box gets 60/12 = 5 pixels. Any box smaller than 48 pixels in either
    // direction gets the floor of 4.
    return std::max(4, std::min(width(), height()) / 12);
}

QString KepDoboz::látható_szöveg() const
{
    return m_rajzok.isEmpty() ? QString() : m_rajzok.last().szöveg;
}

double KepDoboz::belső_szélesség() const
{
    // The border takes keret_pixel on both sides (2 × 2 = 4 pixels), converted to twips. A box
    // smaller than its border yields 0, not a negative width.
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
    // The index is written as a qint32 so that húzott_index reads back exactly what was written.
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
    // Data too short to hold a qint32 leaves the stream's status not Ok, and that reads as "no
    // index".
    return be.status() == QDataStream::Ok ? index : -1;
}

void KepDoboz::paintEvent(QPaintEvent *)
{
    QPainter festő(this);
    festő.fillRect(rect(), m_hibás ? ablakminta::hiba_háttér : palette().color(QPalette::Window));
    if (m_kiemelve)
        festő.fillRect(rect(), palette().color(QPalette::Highlight).lighter(170));
    festő.setPen(m_hibás ? ablakminta::hiba_szín : palette().color(QPalette::WindowText));
    // Text positions are in twips inside the border. The translation adds the border, and the
    // division turns twips into pixels.
    festő.translate(keret_pixel, keret_pixel);
    for (const Rajz &r : m_rajzok) {
        const QPointF hely(r.pozíció.x() / twips::pixelenként, r.pozíció.y() / twips::pixelenként);
        // A layout made at another resolution would come out at the wrong size, so it is only used
        // at the resolution it was made for.
        if (r.sor && r.dpi == logicalDpiY()) {
            r.sor->draw(&festő, hely);
        } else {
            festő.setFont(r.betű);
            // The huge rectangle means a top-left, single-line text is neither clipped nor
            // wrapped, so it matches the layout drawn at the same point.
            festő.drawText(QRectF(hely, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, r.szöveg);
        }
    }
    // The border and focus mark are drawn in plain widget pixels, not in the text's shifted
    // coordinates.
    festő.resetTransform();
    qDrawShadePanel(&festő, rect(), palette(), true, keret_pixel);
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // A wide band in a strong colour with a white line inside, so it
        // stands out against the tile and the orange window alike.
        const int v = fókuszjel_szélesség();
        const QRect r = rect();
        // The top and bottom bands span the full width. The side bands fill only the height
        // between them, so no area is painted twice. With v = 5 on a 60-pixel-high box, the sides
        // cover rows 5 to 54.
        festő.fillRect(r.adjusted(0, 0, 0, -(r.height() - v)), ablakminta::fókusz_szín);
        festő.fillRect(r.adjusted(0, r.height() - v, 0, 0), ablakminta::fókusz_szín);
        festő.fillRect(r.adjusted(0, v, -(r.width() - v), -v), ablakminta::fókusz_szín);
        festő.fillRect(r.adjusted(r.width() - v, v, 0, -v), ablakminta::fókusz_szín);
        festő.setPen(QPen(Qt::white, 2));
        festő.setBrush(Qt::NoBrush);
        // The white line sits just inside the band.
        festő.drawRect(r.adjusted(v + 1, v + 1, -v - 2, -v - 2));
    }
}

void KepDoboz::mousePressEvent(QMouseEvent *event)
{
    // The mouse is in use: the keyboard's focus mark steps back until the
    // next key.
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        // The focused widget is repainted now so that its mark disappears at once.
        if (QWidget *fókusz = window()->focusWidget())
            fókusz->update();
    }
    m_lenyomva = event->button() == Qt::LeftButton;
    // A drag source never turns a plain press into a click. Clearing m_lenyomva stops the release
    // after the drag from emitting kattintva.
    if (m_húzható && m_lenyomva && isVisible()) {
        m_lenyomva = false;
        if (m_kattintásra && m_kattintásra()) {
            m_húzásra_vár = true;
            // The press point is the origin for measuring the drag distance.
            m_nyomás_helye = event->position().toPoint();
            return;
        }
        húzást_indít();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KepDoboz::mouseMoveEvent(QMouseEvent *event)
{
    if (m_húzásra_vár && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_nyomás_helye).manhattanLength() >= QApplication::startDragDistance()) {
        m_húzásra_vár = false;
        húzást_indít();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KepDoboz::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_húzásra_vár && event->button() == Qt::LeftButton) {
        m_húzásra_vár = false;
        // In click mode, releasing inside the box before the pointer has moved far enough counts
        // as a click.
        if (rect().contains(event->position().toPoint()))
            emit kattintva();
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A click needs a left press on this box and a left release still inside it.
    const bool kattintás = m_lenyomva && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_lenyomva = false;
    if (kattintás)
        emit kattintva();
    QWidget::mouseReleaseEvent(event);
}

void KepDoboz::keyPressEvent(QKeyEvent *event)
{
    if (m_lenyomható && event->key() == Qt::Key_Space && !event->isAutoRepeat()
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        lenyom();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KepDoboz::húzást_indít()
{
    // A busy X server can hand a tile a press while a drag is on; a second
    // drag started inside the first would be the toolkit's only one, and when
    // it ended the first would go on with what it had freed.
    static bool húzás_folyik = false;
    // The flag is static, so it is shared by every box. No box starts a drag while another box's
    // drag is still running.
    if (húzás_folyik)
        return;
    // The rollback clears the flag when the function returns, after exec has finished.
    const QScopedValueRollback<bool> folyik(húzás_folyik, true);

    // While this is set, megszüntet postpones the deletion instead of deleting the box under the
    // running drag.
    m_húzásban = true;
    auto *húzás = new QDrag(this);
    húzás->setMimeData(húzás_adat(m_index));
    // A picture of the tile follows the pointer, held where it was grabbed.
    húzás->setPixmap(grab());
    húzás->setHotSpot(mapFromGlobal(QCursor::pos()));
    // exec runs its own event loop and does not return until the drag ends.
    húzás->exec(Qt::MoveAction);
    m_húzásban = false;
    // A deletion asked for during the drag is carried out now, through the event loop.
    if (m_megszüntetendő)
        deleteLater();
}

void KepDoboz::megszüntet()
{
    if (m_húzásban)
        m_megszüntetendő = true;
    else
        deleteLater();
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
        // Drags are always accepted, but the highlight only shows when the box was set to
        // highlight.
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
    // Drags from other programs have no source tile, so they are refused. The index only has to be
    // readable: the source tile itself is what gets reported.
    if (!forrás || húzott_index(event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit ledobva(forrás);
}
