// SPDX-License-Identifier: GPL-3.0-or-later
// The task generator driven by scripted draws: every branch of operation,
// factors and hidden element.
#include "beallitasok.h"
#include "feladat.h"
#include "mag_veletlen.h"
#include "szkript_veletlen.h"

#include <QTest>

using B = Beállítások;
Q_DECLARE_METATYPE(B)

namespace {
using M = B::Művelet;
using H = B::Játéktípus;

// Builds settings through their option indices: one table is gyakorlás index 0 and random practice
// index 1, and the table and the maximum are stored offset by 1 and 3, so a maximum of 3 is index
// 0; the operation and the hidden-element kind go in as their enum values.
B beállítás(bool egy_tábla, int tábla, int maximum, M m, H h)
{
    B b;
    b.index_beállít(Beállítás::gyakorlás, egy_tábla ? 0 : 1);
    b.index_beállít(Beállítás::tábla, tábla - 1);
    b.index_beállít(Beállítás::maximum, maximum - 3);
    b.index_beállít(Beállítás::művelet, int(m));
    b.index_beállít(Beállítás::játéktípus, int(h));
    return b;
}
// Shared baseline for the rows: random practice up to 10, multiplication, with the result hidden.
const B alap = beállítás(false, 9, 10, M::szorzás, H::eredmény);
}  // namespace

class tst_feladat : public QObject
{
    Q_OBJECT

private slots:
    void szkriptelt_data();
    void szkriptelt();
    void egy_tablanal_a_tabla_sosem_hianyzik();
    void osztas_mindig_maradek_nelkul();
    void betualap_data();
    void betualap();
};

void tst_feladat::szkriptelt_data()
{
    QTest::addColumn<B>("b");
    QTest::addColumn<QVector<float>>("húzások");
    QTest::addColumn<QString>("helyes");
    QTest::addColumn<int>("hiányzó");
    QTest::addColumn<QString>("válasz");

    QTest::newRow("defaults: 7·8= with the result missing")
        << alap << QVector<float>{0.65f, 0.75f} << "7·8=56" << 4 << "56";
    QTest::newRow("largest draw gives the maximum")
        << alap << QVector<float>{0.9999999f, 0.0f} << "10·1=10" << 4 << "10";
    // Division reuses the factor draws: 7 and 8 give the product 56 as the dividend, 8 as the
    // divisor and 7 as the answer.
    QTest::newRow("division with the result missing: 56:8= answers 7")
        << beállítás(false, 9, 10, M::osztás, H::eredmény) << QVector<float>{0.65f, 0.75f} << "56:8=7" << 4 << "7";
    // With both operations the operation is drawn first, below 0.5 meaning division, and the two
    // factor draws follow.
    QTest::newRow("both operations: 0.5 gives multiplication")
        << beállítás(false, 9, 10, M::mindkettő, H::eredmény) << QVector<float>{0.5f, 0.2f, 0.3f} << "3·4=12" << 4 << "12";
    QTest::newRow("both operations: 0.49 gives division")
        << beállítás(false, 9, 10, M::mindkettő, H::eredmény) << QVector<float>{0.49f, 0.2f, 0.3f} << "12:4=3" << 4 << "3";
    // A hidden-operand draw that lands on the operator is discarded and another is taken, so this
    // row scripts one draw more than the next.
    QTest::newRow("operand missing, random: redraws past the operator")
        << beállítás(false, 9, 10, M::szorzás, H::tag) << QVector<float>{0.2f, 0.3f, 0.4f, 0.7f} << "3·4=12" << 2 << "4";
    QTest::newRow("operand missing, random: first factor")
        << beállítás(false, 9, 10, M::szorzás, H::tag) << QVector<float>{0.2f, 0.3f, 0.1f} << "3·4=12" << 0 << "3";
    // With one table the table is the second factor and a single draw picks the first, with no
    // hidden-element draw: 0.0 gives 1·7, and 0.3 gives 4·7=28, shown as 28:7=4.
    QTest::newRow("operand missing, one table: always element 0, no draw")
        << beállítás(true, 7, 10, M::szorzás, H::tag) << QVector<float>{0.0f} << "1·7=7" << 0 << "1";
    QTest::newRow("operand missing, one table, division: the dividend")
        << beállítás(true, 7, 10, M::osztás, H::tag) << QVector<float>{0.3f} << "28:7=4" << 0 << "28";
    // One-table mixed rows draw the factor, then the hidden element: 0.5 or more hides the result,
    // less hides element 0.
    QTest::newRow("mixed, one table: 0.5 hides the result")
        << beállítás(true, 6, 10, M::szorzás, H::vegyes) << QVector<float>{0.1f, 0.5f} << "2·6=12" << 4 << "12";
    QTest::newRow("mixed, one table: 0.49 hides element 0")
        << beállítás(true, 6, 10, M::szorzás, H::vegyes) << QVector<float>{0.1f, 0.49f} << "2·6=12" << 0 << "2";
    // The rows fit a draw d picking element floor(d × 5): 0.2 gives 1 and 0.6 gives 3, both signs,
    // so both are redrawn until 0.9 gives 4; in the next row 0.5 gives 2.
    QTest::newRow("mixed, random: redraws past both signs")
        << beállítás(false, 9, 10, M::szorzás, H::vegyes) << QVector<float>{0.2f, 0.3f, 0.2f, 0.6f, 0.9f} << "3·4=12" << 4 << "12";
    QTest::newRow("mixed, random: the second factor")
        << beállítás(false, 9, 10, M::szorzás, H::vegyes) << QVector<float>{0.2f, 0.3f, 0.5f} << "3·4=12" << 2 << "4";
    // A one-table factor spans 1 to 10 whatever the maximum, so 0.95 gives 10 even with the
    // maximum at 3.
    QTest::newRow("one table ignores a maximum of 3 for the factors")
        << beállítás(true, 7, 3, M::szorzás, H::eredmény) << QVector<float>{0.95f} << "10·7=70" << 4 << "70";
    QTest::newRow("maximum 20: 20·20=400")
        << beállítás(false, 9, 20, M::szorzás, H::eredmény) << QVector<float>{0.99f, 0.999f} << "20·20=400" << 4 << "400";
}

void tst_feladat::szkriptelt()
{
    QFETCH(B, b);
    QFETCH(QVector<float>, húzások);
    QFETCH(QString, helyes);
    QFETCH(int, hiányzó);
    QFETCH(QString, válasz);

    SzkriptVéletlen véletlen(húzások);
    const Feladvány f = feladatot_készít(b, véletlen);
    QCOMPARE(f.helyes, helyes);
    QCOMPARE(int(f.hiányzó), hiányzó);
    QCOMPARE(f.elem(f.hiányzó), válasz);
    // szorzat stays the product in division too, where it is shown as the dividend.
    QCOMPARE(int(f.szorzat), f.szorzandó * f.szorzó);
    // Every scripted draw must be consumed, so a row with an extra or a missing draw fails even
    // when the task matches.
    QCOMPARE(véletlen.felhasznált(), húzások.size());
}

void tst_feladat::egy_tablanal_a_tabla_sosem_hianyzik()
{
    MagVéletlen véletlen;
    // Table 4 with both operations and a maximum of 3, 2000 tasks per kind: the table never
    // becomes the gap, the other factor stays within 1 to 10, and the hidden positions seen must
    // be exactly {0} for a missing operand and {0, 4} for mixed.
    for (const auto hiány : {H::tag, H::vegyes}) {
        QSet<int> látott;
        for (int i = 0; i < 2000; ++i) {
            const Feladvány f = feladatot_készít(beállítás(true, 4, 3, M::mindkettő, hiány), véletlen);
            QVERIFY(f.hiányzó != 2);
            QCOMPARE(f.szorzó, qint16(4));
            QVERIFY(f.szorzandó >= 1 && f.szorzandó <= 10);
            látott.insert(f.hiányzó);
        }
        const QSet<int> várt = hiány == H::tag ? QSet<int>{0} : QSet<int>{0, 4};
        QCOMPARE(látott, várt);
    }
}

void tst_feladat::osztas_mindig_maradek_nelkul()
{
    MagVéletlen véletlen;
    // At maximum 20 the division text is checked as numbers: element 0 divided by element 2 is
    // element 4 with no remainder, and both factors stay within 1 to 20.
    for (int i = 0; i < 2000; ++i) {
        const Feladvány f = feladatot_készít(beállítás(false, 9, 20, M::osztás, H::vegyes), véletlen);
        QCOMPARE(f.elem(0).toInt() / f.elem(2).toInt(), f.elem(4).toInt());
        QCOMPARE(f.elem(0).toInt() % f.elem(2).toInt(), 0);
        QVERIFY(f.szorzandó >= 1 && f.szorzandó <= 20 && f.szorzó >= 1 && f.szorzó <= 20);
    }
}

// The text the row and the tiles are fitted on never has fewer digits than a
// number they can show: the square of the maximum where that is long enough,
// else the largest number itself (a one-table product, or a distractor just
// above the largest product).
void tst_feladat::betualap_data()
{
    QTest::addColumn<B>("beállítás");
    QTest::addColumn<QString>("alap");
    QTest::newRow("random, max 10") << beállítás(false, 9, 10, M::szorzás, H::eredmény) << "100";
    QTest::newRow("random, max 20") << beállítás(false, 9, 20, M::szorzás, H::eredmény) << "400";
    QTest::newRow("random, max 3: 9 + a distractor up to 13") << beállítás(false, 9, 3, M::szorzás, H::eredmény) << "13";
    QTest::newRow("random, max 4: 16 + 4 stays two digits") << beállítás(false, 9, 4, M::szorzás, H::eredmény) << "16";
    QTest::newRow("random, max 9") << beállítás(false, 9, 9, M::osztás, H::vegyes) << "81";
    QTest::newRow("table 9, max 3: up to 90, distractors to 97") << beállítás(true, 9, 3, M::szorzás, H::eredmény) << "97";
    QTest::newRow("table 1, max 3: up to 10, distractors to 14") << beállítás(true, 1, 3, M::szorzás, H::eredmény) << "14";
    QTest::newRow("table 9, max 10: the square is long enough") << beállítás(true, 9, 10, M::szorzás, H::eredmény) << "100";
    QTest::newRow("table 5, max 20") << beállítás(true, 5, 20, M::mindkettő, H::tag) << "400";
}

void tst_feladat::betualap()
{
    QFETCH(B, beállítás);
    QFETCH(QString, alap);
    QCOMPARE(betűalap(beállítás), alap);
}

QTEST_GUILESS_MAIN(tst_feladat)
#include "tst_feladat.moc"
