// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_sugo.h"

#include "ablakminta.h"
#include "cimke_betu.h"
#include "global.h"
#include "twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

const QString frm_sugo::tervezett_cím = QStringLiteral("Súgó");

// The texts are kept word for word, slips included.
const std::array<QString, 3> frm_sugo::szövegek = {
    QStringLiteral("Helyezze a szorzat hiányzó elemét a helyére!"),
    QStringLiteral("A felső sorban látja a hiányos szorzatot, az alsó sorban a lehetséges hiányzó tagokat. "
                   "Vigye az egérmutatót a fölé a szám fölé, melyet a szorzatba szeretne helyezni. "
                   "Nyomja le az egér bal gombját, tartsa nyomva, és húzza az elemet a helyére. "
                   "Ha az üres hely fölé ért, akkor engedje fel az egér gombját. "
                   "Ha a művelet helyes, nyomja meg a Kész gombot!"),
    QStringLiteral("A Fájl menü Beállítások pontjában módosíthatja a játék működését. "
                   "Meghatározhatja, hogy a szorzat mellyik eleme hiányozzon, "
                   "mmeghatározhatja, hogy egy szorzótáblát gyakoroljanak, vagy véletlenszerűen játszanak, "
                   "meghatározhatja, hogy hány válaszlehetőség közülkell kiválasztani a helyes megoldást, "
                   "valamint eldöntheti, hogy helyes megoldás esetén megjelenjen-e gratuláció."),
};

namespace {

// Only a size: the window's place is left to global::ablak_igazít, while the About window's client
// area has a designed position.
const QSizeF ügyfél_terv(6030, 4170);
const QRectF ok_terv(4680, 120, 1215, 375);
const QRectF keret_terv(120, 120, 4455, 3975);
const QRectF panel_terv(120, 240, 4215, 3615);
const std::array<QRectF, 3> címke_terv = {
    QRectF(0, 0, 4215, 375),
    QRectF(0, 360, 4215, 1455),
    QRectF(0, 1920, 4215, 1695),
};

}  // namespace

frm_sugo::frm_sugo(const ablakminta::Minta &fő, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frm_súgó"));
    setWindowTitle(tervezett_cím);
    // The converted design size both sizes the window and forbids resizing it.
    setFixedSize(twips::pixelre(ügyfél_terv.width()), twips::pixelre(ügyfél_terv.height()));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(false);
    twips::téglalap_beállít(OKButton, ok_terv);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);

    // The frame keeps its own orange whatever colour the window takes over.
    Frame1 = new QGroupBox(QStringLiteral("A játék menete"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QPalette narancs = Frame1->palette();
    narancs.setColor(QPalette::Window, ablakminta::világos_narancs);
    Frame1->setPalette(narancs);
    Frame1->setAutoFillBackground(true);
    twips::téglalap_beállít(Frame1, keret_terv);

    // The text stands on the system's window colours (a text field's white
    // and black), not on the window's own background.
    Picture1 = new QWidget(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Colours come from the application palette rather than Picture1's own, which would pass on
    // Frame1's orange; Base and Text are the colours of a text field.
    const QPalette rendszer = QApplication::palette();
    QPalette ablakszín = Picture1->palette();
    ablakszín.setColor(QPalette::Window, rendszer.color(QPalette::Base));
    ablakszín.setColor(QPalette::WindowText, rendszer.color(QPalette::Text));
    Picture1->setPalette(ablakszín);
    Picture1->setAutoFillBackground(true);
    twips::téglalap_beállít(Picture1, panel_terv);

    // Label1, szövegek and címke_terv all have three elements, so i indexes all three; the
    // rectangles are relative to Picture1, the labels' parent.
    for (size_t i = 0; i < Label1.size(); ++i) {
        auto *címke = new QLabel(szövegek[i], Picture1);
        címke->setObjectName(QStringLiteral("Label1_%1").arg(i));
        címke->setTextFormat(Qt::PlainText);
        címke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        címke->setWordWrap(true);
        twips::téglalap_beállít(címke, címke_terv[i]);
        Label1[i] = címke;
    }
    // All three paragraphs take one size, the first half-point step down from Label1[0]'s font at
    // which every one of them fits.
    címkebetű::befér({Label1[0], Label1[1], Label1[2]});

    // Frame1 and Picture1 are part of the tab chain too; focus starts on OK.
    setTabOrder(OKButton, Frame1);
    setTabOrder(Frame1, Picture1);
    setTabOrder(Picture1, Label1[0]);
    setTabOrder(Label1[0], Label1[1]);
    setTabOrder(Label1[1], Label1[2]);
    OKButton->setFocus();

    // Load. The native window comes first, so that where the platform already
    // knows the frame, the centring counts it.
    create();
    global::ablak_igazít(this, false, fő);
}

void frm_sugo::keyPressEvent(QKeyEvent *event)
{
    // Accepting Cancel (Escape) here keeps QDialog::keyPressEvent from calling reject(); every
    // other key, Enter included, still gets the dialog's usual handling.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
