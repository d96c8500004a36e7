// SPDX-License-Identifier: GPL-3.0-or-later
// The text fitting measures, and picture boxes draw, on copies of a face the
// toolkit loaded once. A copy must measure every text as the toolkit measures
// it with the font itself, at every size, and a picture box must come out
// pixel for pixel as the toolkit draws its text; where a copy cannot (a
// character the face lacks, a line break, an underline) the toolkit does it.
#include "betumasolat.h"
#include "global.h"
#include "kepdoboz.h"
#ifndef Q_MOC_RUN  // moc reads no namespace named with accents
#include "stilus.h"
#endif
#include "szovegmero.h"
#include "twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Betűváltás = std::function<void(QFont &)>;

QSizeF eszközzel(const QString &szöveg, const QFont &betű)
{
    const QFontMetricsF m(betű);
    return {twips::twipre(m.horizontalAdvance(szöveg)), twips::twipre(m.height())};
}

void szövegsorok()
{
    QTest::addColumn<QString>("szöveg");
    QTest::addColumn<Betűváltás>("váltás");
    const Betűváltás semmi = [](QFont &) {};
    QTest::newRow("instruction") << QStringLiteral("Helyezd a hiányzó elemet a helyére!") << semmi;
    QTest::newRow("statistics") << QStringLiteral("Megoldva: 12    Hiba: 3  Egy feladatra jutó idő: 0:00:42") << semmi;
    QTest::newRow("digits") << QStringLiteral("144") << semmi;
    QTest::newRow("signs") << QStringLiteral("7·8=?") << semmi;
    QTest::newRow("kerning pairs") << QStringLiteral("AVAT To Wa Ty Yo") << semmi;
    QTest::newRow("accents") << QStringLiteral("Őrült ŰR-ű Ügyes vagy!") << semmi;
    QTest::newRow("spaces at both ends") << QStringLiteral("  Kész  ") << semmi;
    QTest::newRow("a character the face lacks") << QStringLiteral("Kész ✓ 字") << semmi;
    QTest::newRow("line break") << QStringLiteral("két\nsor") << semmi;
    QTest::newRow("tab") << QStringLiteral("a\tb") << semmi;
    QTest::newRow("underlined") << QStringLiteral("Zimzom Programcsalád") << Betűváltás([](QFont &b) { b.setUnderline(true); });
    QTest::newRow("struck out") << QStringLiteral("Hiba") << Betűváltás([](QFont &b) { b.setStrikeOut(true); });
    QTest::newRow("overlined") << QStringLiteral("Hiba") << Betűváltás([](QFont &b) { b.setOverline(true); });
    QTest::newRow("bold") << QStringLiteral("Gratulálok!") << Betűváltás([](QFont &b) { b.setBold(true); });
    QTest::newRow("italic") << QStringLiteral("Gratulálok!") << Betűváltás([](QFont &b) { b.setItalic(true); });
    QTest::newRow("letter spacing") << QStringLiteral("Kész")
                                    << Betűváltás([](QFont &b) { b.setLetterSpacing(QFont::AbsoluteSpacing, 2); });
    QTest::newRow("capitals") << QStringLiteral("Kész") << Betűváltás([](QFont &b) { b.setCapitalization(QFont::AllUppercase); });
    QTest::newRow("another family") << QStringLiteral("Kész 144")
                                    << Betűváltás([](QFont &b) { b.setFamily(QStringLiteral("DejaVu Sans")); });
    QTest::newRow("right to left") << QStringLiteral("שלום 12")
                                   << Betűváltás([](QFont &b) { b.setFamily(QStringLiteral("DejaVu Sans")); });
    QTest::newRow("Latin and Greek") << QStringLiteral("Kész αβγ 12") << semmi;
    // A face without a bold of its own, which the toolkit emboldens below 64
    // pixels only.
    QTest::newRow("emboldened by the toolkit") << QStringLiteral("Kész 144") << Betűváltás([](QFont &b) {
        b.setFamily(QStringLiteral("DejaVu Math TeX Gyre"));
        b.setBold(true);
    });
}

// Whether the run uses the configuration that turns on fontconfig's
// autohinter (tests/drawing/adat/autohint.conf).
bool autohint_beállítva()
{
    return qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("autohint.conf"));
}

// An image of `méret` in the window colour, drawn by `rajz`.
QImage kép(QSize méret, const std::function<void(QPainter &)> &rajz)
{
    QImage k(méret, QImage::Format_RGB32);
    k.fill(QColor(255, 204, 102));
    QPainter festő(&k);
    festő.setPen(Qt::black);
    rajz(festő);
    return k;
}

}  // namespace

class tst_betumasolat : public QObject
{
    Q_OBJECT

private slots:
    void meres_mint_az_eszkoze_data() { szövegsorok(); }
    void meres_mint_az_eszkoze();
    void kepdoboz_rajza_mint_az_eszkoze_data() { szövegsorok(); }
    void kepdoboz_rajza_mint_az_eszkoze();
    void dobozba_mint_az_eszkoze_data();
    void dobozba_mint_az_eszkoze();
    void feliratok_a_stilussal_mint_nelkule_data();
    void feliratok_a_stilussal_mint_nelkule();
};

void tst_betumasolat::meres_mint_az_eszkoze()
{
    QFETCH(QString, szöveg);
    QFETCH(Betűváltás, váltás);
    QFont betű(global::betűtípus);
    QCOMPARE(QFontInfo(betű).family(), QStringLiteral("Liberation Serif"));
    váltás(betű);
    const SzövegMérő &mérő = valódi_mérő();
    // Whole points as the fitting tries them, some halves, a size set in
    // pixels, and sizes of a 4K screen.
    QList<double> pontok;
    for (double p = 1; p <= 100; ++p)
        pontok << p;
    pontok << 6.5 << 27.5 << 150 << 333 << 999;
    for (const double pont : pontok) {
        betű.setPointSizeF(pont);
        QCOMPARE(mérő.méret(szöveg, betű), eszközzel(szöveg, betű));
    }
    betű.setPixelSize(61);
    QCOMPARE(mérő.méret(szöveg, betű), eszközzel(szöveg, betű));
}

void tst_betumasolat::kepdoboz_rajza_mint_az_eszkoze()
{
    // The box is drawn once empty; the toolkit's own drawing of the text at
    // the position the box chose, over that, is what the box must show: at
    // the fitted size, a small one and one too large for the box.
    QFETCH(QString, szöveg);
    QFETCH(Betűváltás, váltás);
    KepDoboz doboz;
    twips::téglalap_beállít(&doboz, QRectF(0, 0, 9000, 2400));
    QFont betű = doboz.font();
    betű.setFamily(global::betűtípus);
    váltás(betű);
    doboz.setFont(betű);
    for (const float pont : {0.0f, 9.0f, 23.0f}) {
        global::szöveg_illeszt(&doboz, szöveg, pont);
        const QImage kapott = doboz.grab().toImage();

        const QPointF hely = doboz.rajz_pozíció() / twips::pixelenként;
        const QFont rajzolt = doboz.font();
        doboz.töröl();
        QImage várt = doboz.grab().toImage();
        {
            QPainter festő(&várt);
            festő.setPen(doboz.palette().color(QPalette::WindowText));
            festő.setFont(rajzolt);
            festő.translate(KepDoboz::keret_pixel, KepDoboz::keret_pixel);
            festő.drawText(QRectF(hely, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, szöveg);
        }
        // Text wider than the box runs under its frame, which the box draws
        // last: inside the frame the two must be alike.
        const qreal arány = kapott.devicePixelRatio();
        const int keret = qRound(KepDoboz::keret_pixel * arány);
        const QRect belső = kapott.rect().adjusted(keret, keret, -keret, -keret);
        QVERIFY2(kapott.copy(belső) == várt.copy(belső), qPrintable(QStringLiteral("%1 points").arg(rajzolt.pointSizeF())));
    }
}

void tst_betumasolat::dobozba_mint_az_eszkoze_data()
{
    QTest::addColumn<QString>("szöveg");
    QTest::addColumn<int>("jelzők");
    QTest::addColumn<QSize>("doboz");
    QTest::addColumn<Betűváltás>("váltás");
    QTest::addColumn<bool>("másolaton");
    const Betűváltás semmi = [](QFont &) {};
    const int közép = Qt::AlignCenter;
    const int címke = Qt::AlignCenter | Qt::TextExpandTabs | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    const int gomb = Qt::AlignCenter | Qt::TextShowMnemonic;
    const QString utasítás = QStringLiteral("Helyezd a hiányzó elemet a helyére!");
    QTest::newRow("centred") << utasítás << közép << QSize(900, 60) << semmi << true;
    QTest::newRow("a label's flags") << utasítás << címke << QSize(1800, 100) << semmi << true;
    QTest::newRow("a button's flags") << QStringLiteral("Kész") << gomb << QSize(300, 55) << semmi << true;
    QTest::newRow("left and top") << utasítás << int(Qt::AlignLeft | Qt::AlignTop) << QSize(900, 60) << semmi << true;
    QTest::newRow("right and bottom") << QStringLiteral("Kész  ") << int(Qt::AlignRight | Qt::AlignBottom) << QSize(300, 90)
                                      << semmi << true;
    QTest::newRow("no alignment") << utasítás << 0 << QSize(900, 60) << semmi << true;
    QTest::newRow("wider than its box, clipped") << utasítás << közép << QSize(200, 20) << semmi << true;
    QTest::newRow("wider than its box, not clipped") << utasítás << int(közép | Qt::TextDontClip) << QSize(200, 20) << semmi
                                                     << true;
    QTest::newRow("underlined") << QStringLiteral("Zimzom Programcsalád   -   www.zimzom.hu") << címke << QSize(1800, 90)
                                << Betűváltás([](QFont &b) { b.setUnderline(true); }) << true;
    QTest::newRow("wraps into more lines") << utasítás << címke << QSize(120, 200) << semmi << false;
    QTest::newRow("a mnemonic") << QStringLiteral("&Fájl") << gomb << QSize(80, 30) << semmi << false;
    QTest::newRow("a line break") << QStringLiteral("két\nsor") << közép << QSize(300, 120) << semmi << false;
    QTest::newRow("a character the face lacks") << QStringLiteral("Kész ✓") << közép << QSize(300, 55) << semmi << false;
    QTest::newRow("justified") << utasítás << int(Qt::AlignJustify) << QSize(900, 60) << semmi << false;
    QTest::newRow("letter spacing") << QStringLiteral("Kész") << közép << QSize(300, 55)
                                    << Betűváltás([](QFont &b) { b.setLetterSpacing(QFont::AbsoluteSpacing, 2); }) << false;
    QTest::newRow("right to left") << QStringLiteral("שלום 12") << közép << QSize(300, 90)
                                   << Betűváltás([](QFont &b) { b.setFamily(QStringLiteral("DejaVu Sans")); }) << false;
    QTest::newRow("Latin and Greek") << QStringLiteral("Kész αβγ") << közép << QSize(500, 90) << semmi << false;
    QTest::newRow("emboldened by the toolkit") << QStringLiteral("Kész 144") << közép << QSize(500, 90)
                                               << Betűváltás([](QFont &b) {
                                                      b.setFamily(QStringLiteral("DejaVu Math TeX Gyre"));
                                                      b.setBold(true);
                                                  })
                                               << false;
}

void tst_betumasolat::dobozba_mint_az_eszkoze()
{
    // Drawn on a copy, or left to the toolkit: either way the pixels are the
    // toolkit's own.
    QFETCH(QString, szöveg);
    QFETCH(int, jelzők);
    QFETCH(QSize, doboz);
    QFETCH(Betűváltás, váltás);
    QFETCH(bool, másolaton);
    QFont betű(global::betűtípus);
    váltás(betű);
    const QRect hely(QPoint(7, 5), doboz);
    // Sizes on both sides of 64 pixels, where the toolkit stops emboldening.
    for (const int pont : {9, 28, 35, 60}) {
        betű.setPointSize(pont);
        bool rajzolta = false;
        const QImage kapott = kép(doboz + QSize(20, 20), [&](QPainter &festő) {
            festő.setFont(betű);
            rajzolta = betumasolat::dobozba_rajzol(&festő, hely, jelzők, szöveg);
            if (!rajzolta)
                festő.drawText(hely, jelzők, szöveg);
        });
        const QImage várt = kép(doboz + QSize(20, 20), [&](QPainter &festő) {
            festő.setFont(betű);
            festő.drawText(hely, jelzők, szöveg);
        });
        QVERIFY2(kapott == várt, qPrintable(QStringLiteral("%1 points").arg(pont)));
        // With fontconfig's autohinter, which a copy would not keep, every
        // face stays the toolkit's.
        QCOMPARE(rajzolta, másolaton && !autohint_beállítva());
    }
}

void tst_betumasolat::feliratok_a_stilussal_mint_nelkule_data()
{
    QTest::addColumn<bool>("gomb");
    QTest::addColumn<QString>("szöveg");
    QTest::addColumn<bool>("engedélyezett");
    QTest::addColumn<bool>("aláhúzott");
    QTest::newRow("label") << false << QStringLiteral("Megoldva: 12    Hiba: 3") << true << false;
    QTest::newRow("disabled label") << false << QStringLiteral("Megoldva: 12    Hiba: 3") << false << false;
    QTest::newRow("underlined label") << false << QStringLiteral("Zimzom Programcsalád") << true << true;
    QTest::newRow("button") << true << QStringLiteral("Kész") << true << false;
    QTest::newRow("disabled button") << true << QStringLiteral("Kész") << false << false;
}

void tst_betumasolat::feliratok_a_stilussal_mint_nelkule()
{
    // The application's style draws captions on copies where the style under
    // it would have the painter draw them: a label or button comes out the
    // same as with that style alone.
    QFETCH(bool, gomb);
    QFETCH(QString, szöveg);
    QFETCH(bool, engedélyezett);
    QFETCH(bool, aláhúzott);
    if (!qobject_cast<QProxyStyle *>(QApplication::style()))
        stílus::beállít(*qApp);
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    std::unique_ptr<QStyle> alatta(QStyleFactory::create(proxy->baseStyle()->name()));
    QVERIFY(alatta);

    const auto készít = [&](QStyle *stílus) {
        std::unique_ptr<QWidget> w;
        if (gomb)
            w = std::make_unique<QPushButton>(szöveg);
        else {
            auto *c = new QLabel(szöveg);
            c->setAlignment(Qt::AlignCenter);
            c->setWordWrap(true);
            w.reset(c);
        }
        if (stílus)
            w->setStyle(stílus);
        QFont betű(global::betűtípus);
        betű.setPointSize(28);
        betű.setUnderline(aláhúzott);
        w->setFont(betű);
        w->setEnabled(engedélyezett);
        w->resize(600, 70);
        return w;
    };
    const auto a_stílussal = készít(nullptr);
    const auto nélküle = készít(alatta.get());
    QCOMPARE(a_stílussal->grab().toImage(), nélküle->grab().toImage());
}

QTEST_MAIN(tst_betumasolat)
#include "tst_betumasolat.moc"
