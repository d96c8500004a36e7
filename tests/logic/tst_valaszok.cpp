// SPDX-License-Identifier: GPL-3.0-or-later
// The answer tiles' numbers: the spread rule, the distractor ranges and the
// position of the right answer.
#include "valaszok.h"
#include "mag_veletlen.h"
#include "szkript_veletlen.h"

#include <QSet>
#include <QTest>

// Checks how answer tiles are built for a right answer: the spread derived from it, the range of
// wrong values, their distinctness and where the right one lands.
class tst_valaszok : public QObject
{
    Q_OBJECT

private slots:
    void terjedes_data();
    void terjedes();
    void tartomany_data();
    void tartomany();
    void szkriptelt_huzasok();
    void sok_veletlen_feladat();
};

// The expected spreads are a tenth of the answer rounded half to even, never below 6: 72 gives
// 7.2, so 7, and 75 gives 7.5, so 8.
void tst_valaszok::terjedes_data()
{
    QTest::addColumn<int>("helyes");
    QTest::addColumn<int>("terjedés");
    QTest::newRow("small answers get 6") << 1 << 6;
    QTest::newRow("45: 4.5 goes to 4, then 6") << 45 << 6;
    QTest::newRow("65: half to even gives 6") << 65 << 6;
    QTest::newRow("72 gives 7") << 72 << 7;
    QTest::newRow("75: half to even gives 8") << 75 << 8;
    QTest::newRow("85: half to even gives 8") << 85 << 8;
    QTest::newRow("95: half to even gives 10") << 95 << 10;
    QTest::newRow("400 gives 40") << 400 << 40;
}

void tst_valaszok::terjedes()
{
    QFETCH(int, helyes);
    QFETCH(int, terjedés);
    QCOMPARE(::terjedés(helyes), terjedés);
}

// For 65 with spread 6, the range 58 to 69 is 65 - 7 to 65 + 4, the ends of d = Int(12r) - 7. For
// answer 1 the negative values are drawn again, which leaves 0 to 5.
void tst_valaszok::tartomany_data()
{
    QTest::addColumn<int>("helyes");
    QTest::addColumn<int>("tól");
    QTest::addColumn<int>("ig");
    QTest::newRow("answer 1: only 0, 2, 3, 4, 5 are possible") << 1 << 0 << 5;
    QTest::newRow("answer 72: 64 to 77") << 72 << 64 << 77;
    QTest::newRow("answer 65: 58 to 69") << 65 << 58 << 69;
}

void tst_valaszok::tartomany()
{
    QFETCH(int, helyes);
    QFETCH(int, tól);
    QFETCH(int, ig);
    MagVéletlen véletlen;
    QSet<int> látott;
    // With 3000 draws every value of the range very likely shows up, so a value never drawn fails
    // the final comparison, just as a value outside the range fails here.
    for (int i = 0; i < 3000; ++i) {
        const Válaszsor sor = válaszokat_készít(helyes, 6, véletlen);
        QCOMPARE(sor.értékek[sor.helyes_index], helyes);
        for (int x : sor.értékek) {
            QVERIFY2(x >= tól && x <= ig, qPrintable(QString::number(x)));
            látott.insert(x);
        }
    }
    // The right answer lies inside the range and is among the values seen each time, so the
    // expected set is the whole interval.
    QSet<int> várt;
    for (int x = tól; x <= ig; ++x)
        várt.insert(x);
    QCOMPARE(látott, várt);
}

void tst_valaszok::szkriptelt_huzasok()
{
    // Answer 10, spread 6: d = Int(12r) - 7. A negative value and a repeat
    // are drawn again.
    SzkriptVéletlen véletlen({0.3f,          // the right answer on tile 0 of 3
                              0.0f,          // d = -7: 3
                              0.0f, 0.99f}); // 3 again, then d = 4: 14
    const Válaszsor sor = válaszokat_készít(10, 3, véletlen);
    QCOMPARE(sor.helyes_index, 0);
    QCOMPARE(sor.értékek, (QVector<int>{10, 3, 14}));

    SzkriptVéletlen negatív({0.9f,    // tile 1 of 2
                             0.0f,    // 1 - 7 < 0: again
                             0.5f});  // d = -1: 0
    const Válaszsor kettő = válaszokat_készít(1, 2, negatív);
    QCOMPARE(kettő.helyes_index, 1);
    QCOMPARE(kettő.értékek, (QVector<int>{0, 1}));
}

void tst_valaszok::sok_veletlen_feladat()
{
    MagVéletlen véletlen;
    // For each tile count from 2 to 6, 400 answers check the count, that the values differ, that
    // none is negative and that the answer sits at helyes_index.
    for (int n = 2; n <= 6; ++n) {
        QSet<int> helyes_helyek;
        for (int helyes = 1; helyes <= 400; helyes += 1) {
            const Válaszsor sor = válaszokat_készít(helyes, n, véletlen);
            QCOMPARE(sor.értékek.size(), n);
            QCOMPARE(sor.értékek[sor.helyes_index], helyes);
            QCOMPARE(QSet<int>(sor.értékek.begin(), sor.értékek.end()).size(), n);
            for (int x : sor.értékek)
                QVERIFY(x >= 0);
            helyes_helyek.insert(sor.helyes_index);
        }
        // Over 400 tasks, every position must have held the right answer at least once.
        QCOMPARE(helyes_helyek.size(), n);
    }
}

// Runs without a QApplication, since no widget is built.
QTEST_GUILESS_MAIN(tst_valaszok)
#include "tst_valaszok.moc"
