// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_uzenet.h"

#include "ablakkeret.h"
#include "ablakminta.h"
#include "global.h"
#include "gratulacio_kep.h"
#include "kepdoboz.h"
#include "stilus.h"
#include "twips.h"
#include "veletlen.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QPaintEngine>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>

#include <array>

namespace {

const std::array<QString, 10> üzenet_tábla = {
    QStringLiteral("Te vagy a legjobb!"),
    QStringLiteral("Szép munka!"),
    QStringLiteral("Ügyes vagy!"),
    QStringLiteral("Nagyon büszke vagyok rád!"),
    QStringLiteral("Jól dolgoztál!"),
    QStringLiteral("Gratulálok!"),
    QStringLiteral("Ez igen, nagyszerű!"),
    QStringLiteral("Hurrá! Győztél!"),
    QStringLiteral("Minden elismerésem a Tiéd!"),
    QStringLiteral("Dobogós helyezés!"),
};

// Designed geometry, in twips.
const QSizeF ablak_terv(5625, 6750);
const QRectF üzenet_terv(120, 5160, 5415, 735);
const QRectF ok_terv(1320, 6000, 3015, 615);
constexpr int zárás_ms = 1500;

// Picture2: the winner drawing at its natural size, in the middle of the box,
// drawn at build time for scale factors 1 and 2; a screen of any other
// scale gets the nearer one, smoothly scaled.
class KépKeret final : public QWidget
{
public:
    explicit KépKeret(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter festő(this);
        // The scale of what is painted on: the screen's, or that of a picture
        // the window is rendered into.
        const bool kettes = festő.paintEngine()->paintDevice()->devicePixelRatioF() > 1.25;
        QPixmap &kép = kettes ? m_kettes : m_egyes;
        if (kép.isNull()) {
            kép = QPixmap::fromImage(stílus::png_olvas(kettes ? QStringLiteral(":/zimzom/gratulacio/gyoztes@2x.png")
                                                              : QStringLiteral(":/zimzom/gratulacio/gyoztes.png")));
            kép.setDevicePixelRatio(kettes ? 2 : 1);
        }
        const QSizeF méret = kép.deviceIndependentSize();
        festő.setRenderHint(QPainter::SmoothPixmapTransform);
        festő.drawPixmap(QPointF((width() - méret.width()) / 2, (height() - méret.height()) / 2), kép);
    }

private:
    QPixmap m_egyes, m_kettes;
};

}  // namespace

namespace gratuláció {

frm_uzenet *megnyit(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen)
{
    // A fresh window every time, deleted once closed; its timer stops
    // whenever it closes (done), so no tick of it outlives the showing.
    auto *ablak = new frm_uzenet;
    ablak->setAttribute(Qt::WA_DeleteOnClose);
    ablak->beállít(hívó, automatikus_zárás, véletlen);
    return ablak;
}

}  // namespace gratuláció

frm_uzenet::frm_uzenet(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frm_üzenet"));
    setWindowTitle(ablakminta::főcím);  // every use replaces it with the caller's
    QPalette paletta = palette();
    paletta.setColor(QPalette::Window, ablakminta::világos_narancs);
    setPalette(paletta);
    setAutoFillBackground(true);

    Picture2 = new KépKeret(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    twips::téglalap_beállít(Picture2, gratulációs_kép::doboz);

    Picture1 = new KepDoboz(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    QPalette fehér = QApplication::palette();
    fehér.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(fehér);
    twips::téglalap_beállít(Picture1, üzenet_terv);

    cmd_ok = new QPushButton(QStringLiteral("Ok"), this);
    cmd_ok->setObjectName(QStringLiteral("cmd_ok"));
    cmd_ok->setDefault(true);  // Enter; Escape closes the dialog the same way
    twips::téglalap_beállít(cmd_ok, ok_terv);
    connect(cmd_ok, &QPushButton::clicked, this, &frm_uzenet::ok_kattintás);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(zárás_ms);
    Timer1->setSingleShot(true);  // its one tick closes the window
    connect(Timer1, &QTimer::timeout, this, &frm_uzenet::ok_kattintás);
    Timer1->start();  // enabled in the design

    // Window load.
    resize(twips::pixelre(ablak_terv.width()), twips::pixelre(ablak_terv.height()));
    setFixedSize(size());
    ablakkeret::kér(this);
    ablakkeret::figyel(this, [this] { középre(); });
    középre();
    ablakkeret::ha_megvan(this, [this] { középre(); });
}

void frm_uzenet::középre()
{
    global::középre_tesz(this);
}

void frm_uzenet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred again by the frame known by now: the window manager's promise
    // or, once mapped, the real one (see ablakkeret::figyel).
    if (!event->spontaneous())
        középre();
}

void frm_uzenet::időzítő_engedélyez(bool be)
{
    // Like switching a design-time timer on: one already running keeps its
    // count instead of starting over.
    if (!be)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void frm_uzenet::beállít(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen)
{
    időzítő_engedélyez(automatikus_zárás);
    if (hívó)
        setWindowTitle(hívó->windowTitle());

    üzenetek.clear();
    for (const QString &üzenet : üzenet_tábla)
        üzenetek.append(üzenet);

    const int i = véletlen_egész(véletlen, int(üzenetek.size()));
    global::szöveg_illeszt(Picture1, üzenetek.at(i), 0);
    // Orca reads a dialog's loose text only from three words up; the praise
    // is told with the focused button instead, whatever its length.
    cmd_ok->setAccessibleDescription(üzenetek.at(i));
    global::szöveg_illeszt(cmd_ok, QString(), 0);

    ablakminta::modálisan_megnyit(this);
}

void frm_uzenet::ok_kattintás()
{
    accept();
}

void frm_uzenet::done(int eredmény)
{
    // However the window closes, no tick of its timer may follow.
    Timer1->stop();
    QDialog::done(eredmény);
}
