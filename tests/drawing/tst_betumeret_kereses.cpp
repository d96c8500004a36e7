// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic font size: the bracketing search must choose exactly the size
// that walking one point at a time chooses, with the real font on every text
// the trainer shows and on boxes from tiny to a 4K screen, and with far fewer
// measurements. Odd measurers check the floor, the overflow and the cap.
#include "global.h"
#include "szovegmero.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double legnagyobb_méret = 1000;

// The one-point searches, as the sizes were always chosen.
double egypontos_felület(const QString &szöveg, QFont betű, double sz, double m, const SzövegMérő &mérő)
{
    betű.setPointSizeF(8);
    while (betű.pointSizeF() < legnagyobb_méret) {
        const QSizeF k = mérő.méret(szöveg, betű);
        if (k.width() > sz || k.height() > m)
            break;
        betű.setPointSizeF(betű.pointSizeF() + 1);
    }
    return betű.pointSizeF() - 1;
}

double egypontos_felirat(const QString &szöveg, QFont betű, double sz, double m, const SzövegMérő &mérő)
{
    betű.setPointSizeF(6);
    while (betű.pointSizeF() < legnagyobb_méret) {
        const QSizeF k = mérő.méret(szöveg, betű);
        if (k.width() > 0.9 * sz || k.height() > 0.9 * m)
            break;
        betű.setPointSizeF(betű.pointSizeF() + 1);
    }
    return betű.pointSizeF();
}

// Counts what it is asked; answers from the real font. Like the real
// measurer it offers the last size it measured as the next search's start,
// which here is any size at all: the one the previous box needed.
class SzámlálóMérő final : public SzövegMérő
{
public:
    QSizeF méret(const QString &szöveg, const QFont &betű) const override
    {
        ++mérések;
        utolsó = betű.pointSizeF();
        return valódi_mérő().méret(szöveg, betű);
    }
    double ismert_méret(const QFont &) const override { return utolsó; }
    mutable qint64 mérések = 0;
    mutable double utolsó = 0;
};

// The reference walks the same sizes for every box. Its measurements come
// from a table the real font fills one size at a time for all texts: a
// font load per size and text would take minutes, since the font cache keeps
// only so many sizes. The count says how often the walk measured.
class TáblásMérő final : public SzövegMérő
{
public:
    explicit TáblásMérő(const QStringList &szövegek) : m_szövegek(szövegek), m_ismert(szövegek.cbegin(), szövegek.cend()) {}
    QSizeF méret(const QString &szöveg, const QFont &betű) const override
    {
        ++mérések;
        const int pont = int(betű.pointSizeF());
        if (double(pont) != betű.pointSizeF() || !m_ismert.contains(szöveg))
            return valódi_mérő().méret(szöveg, betű);
        auto sor = m_tábla.constFind(pont);
        if (sor == m_tábla.cend()) {
            QHash<QString, QSizeF> új;
            for (const QString &s : m_szövegek)
                új.insert(s, valódi_mérő().méret(s, betű));
            sor = m_tábla.insert(pont, új);
        }
        return sor->value(szöveg);
    }
    mutable qint64 mérések = 0;

private:
    QStringList m_szövegek;
    QSet<QString> m_ismert;
    mutable QHash<int, QHash<QString, QSizeF>> m_tábla;
};

// Arithmetic measurers for what no real font does, starting where they are
// told.
class KépletMérő final : public SzövegMérő
{
public:
    explicit KépletMérő(std::function<QSizeF(double)> képlet, double ismert = 0)
        : m_képlet(std::move(képlet)), m_ismert(ismert)
    {
    }
    QSizeF méret(const QString &, const QFont &betű) const override
    {
        ++mérések;
        return m_képlet(betű.pointSizeF());
    }
    double ismert_méret(const QFont &) const override { return m_ismert; }
    mutable qint64 mérések = 0;

private:
    std::function<QSizeF(double)> m_képlet;
    double m_ismert;
};

QStringList szövegek()
{
    QStringList s;
    for (int i = 1; i <= 400; ++i)
        s << QString::number(i);
    s << QStringLiteral("·") << QStringLiteral(":") << QStringLiteral("=");
    // The praises of the congratulation window.
    s << QStringLiteral("Te vagy a legjobb!") << QStringLiteral("Szép munka!") << QStringLiteral("Ügyes vagy!")
      << QStringLiteral("Nagyon büszke vagyok rád!") << QStringLiteral("Jól dolgoztál!")
      << QStringLiteral("Gratulálok!") << QStringLiteral("Ez igen, nagyszerű!") << QStringLiteral("Hurrá! Győztél!")
      << QStringLiteral("Minden elismerésem a Tiéd!") << QStringLiteral("Dobogós helyezés!");
    s << global::helyőrző;
    // The statistics line, short and long, and the other captions.
    s << QStringLiteral("Megoldva: 0    Hiba: 0")
      << QStringLiteral("Megoldva: 12    Hiba: 3  Egy feladatra jutó idő: 0:00:42")
      << QStringLiteral("Megoldva: 2147483647    Hiba: 2147483647  Egy feladatra jutó idő: 23:59:59")
      << QStringLiteral("Helyezd a hiányzó elemet a helyére!") << QStringLiteral("Kész")
      << QStringLiteral("Zimzom Programcsalád   -   www.zimzom.hu");
    return s;
}

// Inner sizes in twips (15 to the pixel): from a 10-pixel box through the
// task boxes, tiles and caption rows of 800x600 to 3840x2160 screens, up to
// a whole 4K screen, where short texts run into the cap.
QList<QSizeF> dobozok()
{
    return {
        {150, 150},     {300, 1200},    {1200, 300},    {1215, 1215},   {2415, 855},   {1656, 1875},
        {1300, 1500},   {12000, 600},   {2200, 2500},   {6000, 855},    {18400, 690},  {3300, 2200},
        {2600, 1760},   {5220, 3400},   {4060, 2720},   {27600, 1040},  {9210, 855},   {10320, 7290},
        {8040, 5830},   {51840, 1940},  {17280, 855},   {20000, 20000}, {57600, 32400},
    };
}

}  // namespace

class tst_betumeret_kereses : public QObject
{
    Q_OBJECT

private slots:
    void valodi_betuvel_ugyanaz_mint_az_egypontos_kereses();
    void kulonos_merovel_data();
    void kulonos_merovel();
};

void tst_betumeret_kereses::valodi_betuvel_ugyanaz_mint_az_egypontos_kereses()
{
    QFont betű;
    betű.setFamily(global::betűtípus);
    QCOMPARE(QFontInfo(betű).family(), QStringLiteral("Liberation Serif"));

    const QStringList minden = szövegek();
    TáblásMérő régi(minden);
    SzámlálóMérő új;
    qint64 hívások = 0;
    qint64 legtöbb_egy_hívásra = 0;
    int eltérések = 0;
    for (const QSizeF &doboz : dobozok()) {
        for (const QString &szöveg : minden) {
            const struct
            {
                const char *ág;
                double (*egypontos)(const QString &, QFont, double, double, const SzövegMérő &);
                double (*kereső)(const QString &, QFont, double, double, const SzövegMérő &);
            } ágak[] = {
                {"picture box", egypontos_felület, global::felület_betűméret},
                {"caption", egypontos_felirat, global::felirat_betűméret},
            };
            for (const auto &ág : ágak) {
                const double várt = ág.egypontos(szöveg, betű, doboz.width(), doboz.height(), régi);
                const qint64 előtte = új.mérések;
                const double kapott = ág.kereső(szöveg, betű, doboz.width(), doboz.height(), új);
                legtöbb_egy_hívásra = std::max(legtöbb_egy_hívásra, új.mérések - előtte);
                ++hívások;
                if (kapott != várt && ++eltérések <= 10)
                    qWarning() << ág.ág << szöveg << doboz << "one-point" << várt << "bracketing" << kapott;
            }
        }
    }
    QCOMPARE(eltérések, 0);
    qInfo("%lld searches: one point at a time %lld measurements, bracketing %lld (at most %lld in one search)",
          hívások, régi.mérések, új.mérések, legtöbb_egy_hívásra);
    QVERIFY(új.mérések * 10 < régi.mérések);
    QVERIFY(legtöbb_egy_hívásra <= 8);
}

void tst_betumeret_kereses::kulonos_merovel_data()
{
    QTest::addColumn<std::function<QSizeF(double)>>("képlet");
    QTest::addColumn<QSizeF>("doboz");

    using K = std::function<QSizeF(double)>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double végtelen = std::numeric_limits<double>::infinity();
    QTest::newRow("no extent at all: the cap") << K([](double) { return QSizeF(0, 0); }) << QSizeF(1000, 1000);
    QTest::newRow("grows slowly: the cap") << K([](double p) { return QSizeF(p, p); }) << QSizeF(100000, 100000);
    QTest::newRow("too big at any size: the floor") << K([](double) { return QSizeF(1e9, 1); }) << QSizeF(1000, 1000);
    QTest::newRow("fits just the first size") << K([](double p) { return QSizeF(p * 100, p); }) << QSizeF(850, 1000);
    QTest::newRow("an empty box") << K([](double) { return QSizeF(0, 0); }) << QSizeF(0, 0);
    QTest::newRow("no width, height limits") << K([](double p) { return QSizeF(0, 20 * p); }) << QSizeF(0, 1000);
    QTest::newRow("grows with the square") << K([](double p) { return QSizeF(p * p, p); }) << QSizeF(40000, 40000);
    QTest::newRow("grows with the cube") << K([](double p) { return QSizeF(p * p * p / 8, p); }) << QSizeF(1e6, 1e6);
    QTest::newRow("grows with the square root")
        << K([](double p) { return QSizeF(300 * std::sqrt(p), p); }) << QSizeF(6000, 6000);
    QTest::newRow("steps of ten points") << K([](double p) { return QSizeF(30 * 10 * std::ceil(p / 10), 20 * p); })
                                         << QSizeF(4000, 4000);
    QTest::newRow("a fixed extent above a size") << K([](double p) { return QSizeF(p < 300 ? 10 * p : 5000, p); })
                                                 << QSizeF(4000, 40000);
    QTest::newRow("not a number") << K([nan](double) { return QSizeF(nan, nan); }) << QSizeF(1000, 1000);
    QTest::newRow("infinite width") << K([végtelen](double) { return QSizeF(végtelen, 1); }) << QSizeF(1000, 1000);
    QTest::newRow("a box of no number") << K([](double p) { return QSizeF(p, p); }) << QSizeF(nan, 500);
    QTest::newRow("a negative box") << K([](double) { return QSizeF(0, 0); }) << QSizeF(-100, 1000);
}

void tst_betumeret_kereses::kulonos_merovel()
{
    QFETCH(std::function<QSizeF(double)>, képlet);
    QFETCH(QSizeF, doboz);

    const QString szöveg = QStringLiteral("100");
    KépletMérő régi(képlet);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Wherever the search starts: nowhere, below the smallest size, in the
    // middle, at or past the cap, or at no number.
    for (const double ismert : {0.0, 3.0, 7.0, 8.0, 30.0, 400.0, 999.0, 5000.0, nan}) {
        KépletMérő új(képlet, ismert);
        QCOMPARE(global::felület_betűméret(szöveg, QFont(), doboz.width(), doboz.height(), új),
                 egypontos_felület(szöveg, QFont(), doboz.width(), doboz.height(), régi));
        QCOMPARE(global::felirat_betűméret(szöveg, QFont(), doboz.width(), doboz.height(), új),
                 egypontos_felirat(szöveg, QFont(), doboz.width(), doboz.height(), régi));
        // Whatever the measurer, a bounded number of measurements for the two.
        QVERIFY2(új.mérések <= 2 * 30, qPrintable(QStringLiteral("%1 from %2").arg(új.mérések).arg(ismert)));
    }
}

QTEST_MAIN(tst_betumeret_kereses)
#include "tst_betumeret_kereses.moc"
