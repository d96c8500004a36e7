// SPDX-License-Identifier: GPL-3.0-or-later
// Text fitting: the size search on picture boxes and captioned controls, the
// placement of the text and what ends up in the tag.
#include "global.h"
#include "kepdoboz.h"
#include "szovegmero.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Each character is 10 twips wide and the line 20 twips high per point, and
// every measured size is written down.
class FakeMérő final : public SzövegMérő
{
public:
    // The width is the character count × 10 × the point size, and the height is 20 × the point
    // size. For example, "100" at 40 points gives 1200 × 800 twips.
    QSizeF méret(const QString &szöveg, const QFont &betű) const override
    {
        // Each point size is logged before the result is returned, so a test can read back the
        // order of sizes the search tried. The list is mutable because the override is const.
        méretek.append(betű.pointSizeF());
        return QSizeF(szöveg.size() * 10.0 * betű.pointSizeF(), 20.0 * betű.pointSizeF());
    }
    // The list keeps growing across every call on the same measurer. It is never cleared between
    // fits, so a test that reuses one measurer sees all its calls.
    mutable QList<double> méretek;
};

// A picture box whose drawable area is exactly `belső` twips.
std::unique_ptr<KepDoboz> doboz(QSizeF belső)
{
    auto d = std::make_unique<KepDoboz>();
    // The frame is 2 × keret_pixel on each axis, converted to twips and added to both sides. That
    // leaves the drawable area at exactly `belső`.
    const double keret = twips::twipre(2 * KepDoboz::keret_pixel);
    twips::téglalap_beállít(d.get(), QRectF(QPointF(0, 0), belső + QSizeF(keret, keret)));
    return d;
}

// This counts from `tól` to `ig` inclusive in steps of one, so sorozat(8, 41) holds 34 values.
// Here only its size is used, as the cost of a plain walk.
QList<double> sorozat(double tól, double ig)
{
    QList<double> s;
    for (double m = tól; m <= ig; ++m)
        s.append(m);
    return s;
}

}  // namespace

// Declaring the metatype lets a QTest data column hold the lambdas used by
// valodi_mero_megorzott_meresei_data.
Q_DECLARE_METATYPE(std::function<void(QFont &, QString &)>)

class tst_szoveg_illeszt : public QObject
{
    Q_OBJECT

private slots:
    void felulet_data();
    void felulet();
    void felulet_meresi_sorozat();
    void felulet_elhelyezes_data();
    void felulet_elhelyezes();
    void felirat_data();
    void felirat();
    void felirat_ures_szoveg_megtartja_a_feliratot();
    void testver_dobozok_ugyanazt_a_meretet_kapjak();
    void valodi_betuvel();
    void valodi_mero_megorzott_meresei_data();
    void valodi_mero_megorzott_meresei();
};

void tst_szoveg_illeszt::felulet_data()
{
    QTest::addColumn<QVariant>("szöveg");
    QTest::addColumn<QSizeF>("belső");
    QTest::addColumn<float>("kért_méret");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("méret");

    // "100": 30 twips wide and 20 high per point.
    QTest::newRow("width limits, one step back") << QVariant("100") << QSizeF(1200, 1000) << 0.0f << "100" << 40.0;
    // Width would allow 3333 points, but the height of 400 allows only 20, since 20 × 20 = 400.
    QTest::newRow("height limits a text on a wide box") << QVariant("100") << QSizeF(100000, 400) << 0.0f << "100" << 20.0;
    QTest::newRow("fits exactly at the limit") << QVariant("100") << QSizeF(1230, 1000) << 0.0f << "100" << 41.0;
    // At 8 points "100" is already 240 twips wide, more than the 100 available. The result is
    // still one step below, at 7.
    QTest::newRow("too wide even at 8: drawn at 7") << QVariant("100") << QSizeF(100, 1000) << 0.0f << "100" << 7.0;
    QTest::newRow("explicit size used unchanged, fitting or not") << QVariant("100") << QSizeF(100, 100) << 12.5f << "100" << 12.5;
    // The placeholder is measured like any other text. Its width limits it to 30 points here,
    // though the height alone would allow 50.
    QTest::newRow("empty text shows the placeholder") << QVariant(QString()) << QSizeF(6600, 1000) << 0.0f
                                                      << global::helyőrző << 30.0;
    // "56" is 20 twips wide per point, which would allow 60. The 20-twip height per point caps it
    // at 50.
    QTest::newRow("a number has no leading blank") << QVariant(56) << QSizeF(1200, 1000) << 0.0f << "56" << 50.0;
    QTest::newRow("a negative number keeps its sign") << QVariant(-7) << QSizeF(1200, 1000) << 0.0f << "-7" << 50.0;
    // "12.5" is four characters, 40 twips per point, so 1200 / 40 = 30, under the height's cap of
    // 50.
    QTest::newRow("a fraction uses a point") << QVariant(12.5) << QSizeF(1200, 1000) << 0.0f << "12.5" << 30.0;
}

// The returned string, the tag and the visible text must all be the same string. The fitted font
// must also carry global::betűtípus as its family.
void tst_szoveg_illeszt::felulet()
{
    QFETCH(QVariant, szöveg);
    QFETCH(QSizeF, belső);
    QFETCH(float, kért_méret);
    QFETCH(QString, tag);
    QFETCH(double, méret);

    auto d = doboz(belső);
    FakeMérő mérő;
    const QString használt = global::szöveg_illeszt(d.get(), szöveg, kért_méret, mérő);
    QCOMPARE(használt, tag);
    QCOMPARE(d->tag(), tag);
    QCOMPARE(d->látható_szöveg(), tag);
    QCOMPARE(d->font().pointSizeF(), méret);
    QCOMPARE(d->font().family(), global::betűtípus);
}

void tst_szoveg_illeszt::felulet_meresi_sorozat()
{
    // Walking one point at a time from 8 measures 8 to 41 and picks 40. The
    // search picks the same size with fewer measurements, and it has seen
    // both sides of the boundary: 40 fits, 41 does not.
    FakeMérő mérő;
    // The search gets the text, a default font and the inner width and height (1200 × 1000) in
    // twips.
    const double méret = global::felület_betűméret(QStringLiteral("100"), QFont(), 1200, 1000, mérő);
    QCOMPARE(méret, 40.0);
    // A plain walk from 8 to 41 takes 34 measurements, so the search must need fewer.
    QVERIFY(mérő.méretek.size() < sorozat(8, 41).size());
    QCOMPARE(mérő.méretek.first(), 8.0);
    QVERIFY(mérő.méretek.contains(40.0));
    QVERIFY(mérő.méretek.contains(41.0));
}

void tst_szoveg_illeszt::felulet_elhelyezes_data()
{
    QTest::addColumn<QString>("szöveg");
    QTest::addColumn<double>("közép_aránya");

    QTest::newRow("digits sit at 60 %") << "56" << 0.6;
    QTest::newRow("operator sits at 60 %") << "·" << 0.6;
    QTest::newRow("equals sign sits at 60 %") << "=" << 0.6;
    QTest::newRow("capitals sit at 60 %") << "OK" << 0.6;
    QTest::newRow("lower case sits at 50 %") << "Szép" << 0.5;
    QTest::newRow("accented lower case sits at 50 %") << "ÉÁŐő" << 0.5;
}

// Text placement is checked at an explicit 10 points, so no size search runs.
void tst_szoveg_illeszt::felulet_elhelyezes()
{
    QFETCH(QString, szöveg);
    QFETCH(double, közép_aránya);

    auto d = doboz(QSizeF(2000, 1000));
    FakeMérő mérő;
    global::szöveg_illeszt(d.get(), szöveg, 10, mérő);
    // At 10 points the fake text is 100 twips wide per character, 200 high.
    const double w = szöveg.size() * 100.0;
    // The text is centred horizontally, and its vertical centre sits at the given share of the
    // height. For example, "56" is 200 wide, giving x = 1000 − 100 = 900 and y = 0.6 × 1000 − 100
    // = 500. "Szép" gets y = 400.
    QCOMPARE(d->rajz_pozíció(), QPointF(2000 / 2 - w / 2, közép_aránya * 1000 - 200 / 2));
}

void tst_szoveg_illeszt::felirat_data()
{
    QTest::addColumn<QString>("szöveg");
    QTest::addColumn<QSizeF>("méret");
    QTest::addColumn<double>("betűméret");

    // "Kész": 40 twips wide and 20 high per point; nine tenths of 2000 is 1800.
    QTest::newRow("first size past nine tenths of the width, no step back") << "Kész" << QSizeF(2000, 10000) << 46.0;
    // Nine tenths of 500 is 450. At 22 points the height is 440, and at 23 it is 460, the first
    // size past the limit, which is kept.
    QTest::newRow("first size past nine tenths of the height") << "Kész" << QSizeF(100000, 500) << 23.0;
    // At 6 points "Kész" is already 240 wide against a limit of 90, so the size stays at the
    // starting 6.
    QTest::newRow("too big already at 6 stays at 6") << "Kész" << QSizeF(100, 100) << 6.0;
}

void tst_szoveg_illeszt::felirat()
{
    QFETCH(QString, szöveg);
    QFETCH(QSizeF, méret);
    QFETCH(double, betűméret);

    // Each control is owned by `birtok`, so it is freed at the end of its own iteration.
    for (QWidget *vezérlő : std::initializer_list<QWidget *>{new QLabel, new QPushButton}) {
        std::unique_ptr<QWidget> birtok(vezérlő);
        QFont dőlt = vezérlő->font();
        // Underline is set beforehand so the test can check that fitting replaces only the family
        // and size of the font.
        dőlt.setUnderline(true);
        vezérlő->setFont(dőlt);
        twips::téglalap_beállít(vezérlő, QRectF(QPointF(0, 0), méret));
        FakeMérő mérő;
        QCOMPARE(global::szöveg_illeszt(vezérlő, szöveg, 0, mérő), szöveg);
        QCOMPARE(vezérlő->font().pointSizeF(), betűméret);
        QCOMPARE(vezérlő->font().family(), global::betűtípus);
        QVERIFY2(vezérlő->font().underline(), "other font attributes stay");
        const QString felirat = qobject_cast<QLabel *>(vezérlő) ? qobject_cast<QLabel *>(vezérlő)->text()
                                                               : qobject_cast<QPushButton *>(vezérlő)->text();
        QCOMPARE(felirat, szöveg);
    }
}

void tst_szoveg_illeszt::felirat_ures_szoveg_megtartja_a_feliratot()
{
    QPushButton gomb(QStringLiteral("Kész"));
    twips::téglalap_beállít(&gomb, QRectF(0, 0, 2000, 10000));
    FakeMérő mérő;
    // An empty text keeps the button's caption "Kész" and fits it as in felirat_data's first row,
    // which gives 46 points.
    QCOMPARE(global::szöveg_illeszt(&gomb, QString(), 0, mérő), QStringLiteral("Kész"));
    QCOMPARE(gomb.text(), QStringLiteral("Kész"));
    QCOMPARE(gomb.font().pointSizeF(), 46.0);
}

// The first box fits "100" to 40 points. Passing 40 as the explicit size makes the second box keep
// 40, although "7" alone would fit 50 on height.
void tst_szoveg_illeszt::testver_dobozok_ugyanazt_a_meretet_kapjak()
{
    FakeMérő mérő;
    auto első = doboz(QSizeF(1200, 1000));
    auto második = doboz(QSizeF(1200, 1000));
    global::szöveg_illeszt(első.get(), QStringLiteral("100"), 0, mérő);
    const float méret = float(első->font().pointSizeF());
    global::szöveg_illeszt(második.get(), QStringLiteral("7"), méret, mérő);
    QCOMPARE(második->font().pointSizeF(), 40.0);
}

void tst_szoveg_illeszt::valodi_betuvel()
{
    // With the real font the chosen size fits and the next one does not.
    auto d = doboz(QSizeF(2700, 2400));
    // No measurer is passed here, so this is the overload that measures with real fonts.
    global::szöveg_illeszt(d.get(), QStringLiteral("100"), 0);
    const double méret = d->font().pointSizeF();
    // The result must exceed 8 points, so the search really grew the size.
    QVERIFY(méret > 8);
    QFont betű = d->font();
    const SzövegMérő &mérő = valódi_mérő();
    const QSizeF illő = mérő.méret(QStringLiteral("100"), betű);
    QVERIFY(illő.width() <= d->belső_szélesség() && illő.height() <= d->belső_magasság());
    betű.setPointSizeF(méret + 1);
    const QSizeF nagyobb = mérő.méret(QStringLiteral("100"), betű);
    QVERIFY(nagyobb.width() > d->belső_szélesség() || nagyobb.height() > d->belső_magasság());
    // This needs the Liberation Serif font installed, since QFontInfo reports the family actually
    // resolved.
    QCOMPARE(QFontInfo(d->font()).family(), QStringLiteral("Liberation Serif"));
}

using Változtatás = std::function<void(QFont &, QString &)>;

void tst_szoveg_illeszt::valodi_mero_megorzott_meresei_data()
{
    // Each row changes one thing about the font or the text, against the 37-point baseline
    // measured first. "the same" is the row where the kept result may be reused.
    QTest::addColumn<Változtatás>("változtatás");
    QTest::newRow("the same") << Változtatás([](QFont &, QString &) {});
    QTest::newRow("one point larger") << Változtatás([](QFont &b, QString &) { b.setPointSizeF(b.pointSizeF() + 1); });
    QTest::newRow("half a point larger")
        << Változtatás([](QFont &b, QString &) { b.setPointSizeF(b.pointSizeF() + 0.5); });
    QTest::newRow("another text") << Változtatás([](QFont &, QString &sz) { sz = QStringLiteral("111"); });
    QTest::newRow("another family") << Változtatás([](QFont &b, QString &) { b.setFamily(QStringLiteral("Liberation Sans")); });
    QTest::newRow("bold") << Változtatás([](QFont &b, QString &) { b.setBold(true); });
    QTest::newRow("italic") << Változtatás([](QFont &b, QString &) { b.setItalic(true); });
    QTest::newRow("letter spacing")
        << Változtatás([](QFont &b, QString &) { b.setLetterSpacing(QFont::AbsoluteSpacing, 3); });
    QTest::newRow("underlined") << Változtatás([](QFont &b, QString &) { b.setUnderline(true); });
}

void tst_szoveg_illeszt::valodi_mero_megorzott_meresei()
{
    // The real measurer keeps what it measured and offers the last size of a
    // face as the next search's start: a kept measurement must never stand in
    // for a font or text that measures differently.
    QFETCH(Változtatás, változtatás);
    QFont alap(global::betűtípus);
    alap.setPointSizeF(37);
    const QString alap_szöveg = QStringLiteral("100");
    const SzövegMérő &mérő = valódi_mérő();
    // This measurement is kept by the real measurer and is the one a changed font or text must not
    // reuse.
    mérő.méret(alap_szöveg, alap);

    QFont betű = alap;
    QString szöveg = alap_szöveg;
    változtatás(betű, szöveg);
    const QFontMetricsF közvetlen(betű);
    // The expected size comes straight from QFontMetricsF, with the advance and height converted
    // to twips.
    const QSizeF várt(twips::twipre(közvetlen.horizontalAdvance(szöveg)), twips::twipre(közvetlen.height()));
    QCOMPARE(mérő.méret(szöveg, betű), várt);
    // The second identical call must match the direct measurement just as the first did.
    QCOMPARE(mérő.méret(szöveg, betű), várt);  // now from what it kept

    // The face just measured starts the next search at the size measured.
    QFont másik_méret = betű;
    // A 9-point copy of the same face still gets back the last size measured for that face. For
    // example, the "one point larger" row gets 38.
    másik_méret.setPointSizeF(9);
    QCOMPARE(mérő.ismert_méret(másik_méret), betű.pointSizeF());
}

QTEST_MAIN(tst_szoveg_illeszt)
#include "tst_szoveg_illeszt.moc"
