// SPDX-License-Identifier: GPL-3.0-or-later
// Window placement: 90 % of the screen on request, centred, and the main
// window's look handed on to the secondary windows.
#include "ablakkeret.h"
#include "ablakminta.h"
#include "global.h"
#include "twips.h"

#include <QDialog>
#include <QTest>

// Tests global::ablak_igazít on a screen faked as 15360 × 11520 twips (1024 × 768 pixels) in init
// and cleared in cleanup. With resizing, the window's outer size becomes 90 % of the screen;
// without it, the window keeps its size and is only centred. A frame promised through the
// ablakkeret::ígért_keret property counts in the outer size before the window is shown. An
// ablakminta argument passes a title prefix, palette and icon on to secondary windows, and a call
// without one leaves the window's look untouched.
class tst_ablak_igazit : public QObject
{
    Q_OBJECT

private slots:
    void init() { twips::képernyő_helyett(QSizeF(15360, 11520)); }  // 1024 × 768 pixels
    void cleanup() { twips::képernyő_helyett(QSizeF()); }

    void atmeretezve_a_kepernyo_kilenc_tizede();
    void atmeretezes_nelkul_csak_kozepre();
    void mellekablak_atveszi_a_foablak_kinezetet();
    void minden_hivas_egyszer_teszi_ele_az_elotagot();
    void foablak_nelkul_a_tervezett_kinezet();
    void a_foablakot_csak_meretezi();
    void kulso_meret_szerint_a_keret_elott_data();
    void kulso_meret_szerint_a_keret_elott();
};

// Before a window is shown Qt knows no frame; the one the window manager
// promised counts instead, so the outer size is 90 % of the screen and the
// window is centred frame and all.
void tst_ablak_igazit::kulso_meret_szerint_a_keret_elott_data()
{
    QTest::addColumn<bool>("átméretez");
    QTest::addColumn<QMargins>("keret");  // left, top, right, bottom
    QTest::addColumn<QRect>("várt_ügyfél");

    // No frame: 90 % of 1024 × 768 is 921.6 × 691.2, which rounds to 922 × 691, placed at
    // (1024−922)/2 = 51 and 38.4, which rounds to 38.
    QTest::newRow("keret nélkül") << true << QMargins() << QRect(51, 38, 922, 691);
    // The outer box stays 922 × 691 at (51, 38), so the client area moves in by 1 and 20 and
    // shrinks by 2 and 21.
    QTest::newRow("átméretezve, kerettel") << true << QMargins(1, 20, 1, 1) << QRect(52, 58, 920, 670);
    // The outer size is 404 × 362: left (1024−404)/2 = 310 plus the 1 of the frame gives 311, and
    // top (768−362)/2 = 203 plus 20 gives 223.
    QTest::newRow("csak középre, kerettel") << false << QMargins(1, 20, 1, 5) << QRect(311, 223, 402, 337);
    // The top is (768−337)/2 = 215.5, which the geometry rounds up to 216.
    QTest::newRow("csak középre, keret nélkül") << false << QMargins() << QRect(311, 216, 402, 337);
}

void tst_ablak_igazit::kulso_meret_szerint_a_keret_elott()
{
    QFETCH(bool, átméretez);
    QFETCH(QMargins, keret);
    QFETCH(QRect, várt_ügyfél);

    QDialog ablak;
    ablak.resize(402, 337);
    // The property is set only for a non-null frame, so the frameless rows check placement with no
    // promised frame at all.
    if (!keret.isNull())
        ablak.setProperty(ablakkeret::ígért_keret, QVariant::fromValue(keret));
    global::ablak_igazít(&ablak, átméretez);
    QCOMPARE(ablak.geometry(), várt_ügyfél);
}

void tst_ablak_igazit::atmeretezve_a_kepernyo_kilenc_tizede()
{
    QDialog ablak;
    global::ablak_igazít(&ablak, true);
    const QRectF külső = twips::külső(&ablak);
    // 13824 and 10368 are 0.9 of the screen, and the margins 768 and 576 are half of what is left
    // over.
    QCOMPARE(külső.width(), 13824.0);
    QCOMPARE(külső.height(), 10368.0);
    QCOMPARE(külső.left(), 768.0);
    QCOMPARE(külső.top(), 576.0);
}

void tst_ablak_igazit::atmeretezes_nelkul_csak_kozepre()
{
    QDialog ablak;
    ablak.resize(402, 337);  // 6030 × 5055 twips
    global::ablak_igazít(&ablak, false);
    const QRectF külső = twips::külső(&ablak);
    QCOMPARE(külső.size(), QSizeF(6030, 5055));
    QCOMPARE(külső.left(), 15360 / 2 - 6030 / 2.0);
    QCOMPARE(külső.top(), 11520 / 2 - 5055 / 2.0);
}

void tst_ablak_igazit::mellekablak_atveszi_a_foablak_kinezetet()
{
    QWidget fő;
    fő.setWindowTitle(QStringLiteral("Más Főcím"));
    QPalette p = fő.palette();
    p.setColor(QPalette::Window, Qt::green);
    fő.setPalette(p);
    QPixmap kép(16, 16);
    kép.fill(Qt::red);
    fő.setWindowIcon(QIcon(kép));

    QDialog ablak;
    ablak.setWindowTitle(QStringLiteral("Súgó"));
    global::ablak_igazít(&ablak, false, ablakminta::ablaké(&fő));
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Más Főcím - Súgó"));
    QCOMPARE(ablak.palette().color(QPalette::Window), QColor(Qt::green));
    QCOMPARE(ablak.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

void tst_ablak_igazit::minden_hivas_egyszer_teszi_ele_az_elotagot()
{
    QDialog ablak;
    ablak.setWindowTitle(QStringLiteral("Dialog Caption"));
    global::ablak_igazít(&ablak, false, ablakminta::tervezett());
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Dialog Caption"));
    global::ablak_igazít(&ablak, false, ablakminta::tervezett());
    // The prefix is added again on every call, so a second call with the same style doubles it.
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Zimzom Szorzótábla - Dialog Caption"));
}

void tst_ablak_igazit::foablak_nelkul_a_tervezett_kinezet()
{
    QDialog ablak;
    ablak.setWindowTitle(QStringLiteral("Súgó"));
    global::ablak_igazít(&ablak, false, ablakminta::tervezett());
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Súgó"));
    // Without a main window, the designed palette and icon apply.
    QCOMPARE(ablak.palette().color(QPalette::Window), QColor(255, 192, 128));
    QVERIFY(!ablak.windowIcon().isNull());
}

void tst_ablak_igazit::a_foablakot_csak_meretezi()
{
    QWidget fő;
    fő.setWindowTitle(QStringLiteral("Zimzom Szorzótábla"));
    const QColor eredeti = fő.palette().color(QPalette::Window);
    global::ablak_igazít(&fő, true);
    QCOMPARE(fő.windowTitle(), QStringLiteral("Zimzom Szorzótábla"));
    QCOMPARE(fő.palette().color(QPalette::Window), eredeti);
    // The main window keeps the application icon: only its size and place change.
    QVERIFY(fő.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
    QCOMPARE(twips::külső(&fő).width(), 13824.0);
}

QTEST_MAIN(tst_ablak_igazit)
#include "tst_ablak_igazit.moc"
