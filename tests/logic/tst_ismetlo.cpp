// SPDX-License-Identifier: GPL-3.0-or-later
// Missed facts coming back, as runs of tasks with scripted draws: a miss
// returns as the third task after it, a right first repeat ten tasks later,
// facts from earlier days at most one in three tasks, never the same task
// twice in a row, never a fact the settings in force cannot ask; with nothing
// due, and with the option off, the tasks are the generator's own.
#include "beallitasok.h"
#include "mag_veletlen.h"
#include "ismetlo.h"
#include "szkript_veletlen.h"
#include "teny.h"
#include "veletlen.h"

#include <QTest>

#include <random>

namespace {

// The two factor draws that give a·b in random practice up to 10.
QVector<float> húzás(int a, int b)
{
    return {(a - 1) / 10.0f + 0.05f, (b - 1) / 10.0f + 0.05f};
}

QString szöveg(const Feladvány &f)
{
    return QStringLiteral("%1x%2").arg(f.szorzandó).arg(f.szorzó);
}

}  // namespace

class tst_ismetlo : public QObject
{
    Q_OBJECT

private slots:
    void menet_data();
    void menet();
    void beallitason_kivul_nem_kerdez();
    void korabbi_napok_data();
    void korabbi_napok();
    void kikapcsolva_a_generatore_data();
    void kikapcsolva_a_generatore();
};

// Steps, one per task: "7x8" the usual draw of 7·8 (the test gives the
// draws), "=7x8" 7·8 brought back (no draw). A trailing "!" misses the task
// once before the right answer; otherwise it is right at the first try.
void tst_ismetlo::menet_data()
{
    QTest::addColumn<QStringList>("lépések");

    QTest::newRow("nothing missed: the usual draws") << QStringList{"1x1", "2x2", "3x3", "4x4", "5x5"};
    QTest::newRow("a miss at t comes back at t+3, right there again at t+13")
        << QStringList{"7x8!", "1x1", "2x2", "=7x8", "1x2", "1x3", "1x4", "1x5", "1x6", "1x7", "1x8", "1x9",
                       "2x1", "=7x8", "2x3", "2x4", "2x5", "2x6", "2x7", "2x8", "2x9", "3x1", "3x2", "3x3",
                       "3x4", "3x5", "3x6"};
    QTest::newRow("missed at the repeat: three more, and the ten wait")
        << QStringList{"7x8!", "1x1", "2x2", "=7x8!", "3x3", "4x4", "=7x8", "1x2", "1x3", "1x4", "1x5", "1x6",
                       "1x7", "1x8", "1x9", "2x1", "=7x8", "2x2"};
    QTest::newRow("several wrong tries in one task bring it back once")
        << QStringList{"7x8!!", "1x1", "2x2", "=7x8", "3x3", "4x4", "5x5"};
    QTest::newRow("two misses in a row come back in a row")
        << QStringList{"7x8!", "6x6!", "1x1", "=7x8", "=6x6", "2x2"};
    QTest::newRow("never the same task twice in a row: drawn just before, it waits one")
        << QStringList{"7x8!", "1x1", "7x8", "4x4", "=7x8", "5x5"};
    QTest::newRow("a miss of the repeat task itself as the usual draw")
        << QStringList{"7x8!", "1x1", "2x2", "=7x8", "7x8!", "3x3", "4x4", "=7x8"};
}

void tst_ismetlo::menet()
{
    QFETCH(QStringList, lépések);
    Beállítások b;  // random up to 10, multiplication, the result missing
    QVector<float> húzások;
    for (const QString &l : lépések) {
        if (!l.startsWith(QLatin1Char('='))) {
            const QStringList t = QString(l).remove(QLatin1Char('!')).split(QLatin1Char('x'));
            húzások += húzás(t[0].toInt(), t[1].toInt());
        }
    }
    SzkriptVéletlen véletlen(húzások);
    Ismétlő ismétlő;
    for (int i = 0; i < lépések.size(); ++i) {
        const QString &l = lépések[i];
        const Feladvány f = ismétlő.következő(b, véletlen, true);
        QCOMPARE(ismétlő.feladat(), i);
        const QString várt = QString(l).remove(QLatin1Char('!')).remove(QLatin1Char('='));
        if (szöveg(f) != várt)
            QFAIL(qPrintable(QStringLiteral("task %1 is %2, not %3").arg(i).arg(szöveg(f), várt)));
        QCOMPARE(f.helyes, QStringLiteral("%1·%2=%3").arg(f.szorzandó).arg(f.szorzó).arg(f.szorzat));
        const Tény tény{f.szorzás, f.szorzandó, f.szorzó};
        const int hibák = int(l.count(QLatin1Char('!')));
        for (int h = 0; h < hibák; ++h)
            ismétlő.ítélet(tény, false, h == 0);
        ismétlő.ítélet(tény, true, hibák == 0);
    }
    QCOMPARE(véletlen.felhasznált(), húzások.size());
}

void tst_ismetlo::beallitason_kivul_nem_kerdez()
{
    // 7·8 missed in random practice, then the table of 3 for a while: the
    // fact waits, and comes back at once when random practice returns. The
    // table's tasks each draw their first factor and then the hidden element
    // ("Vegyes": 0 or 4).
    Beállítások véletlen_gyakorlás;
    QVERIFY(véletlen_gyakorlás.index_beállít(Beállítás::játéktípus, 2));
    Beállítások hármas = véletlen_gyakorlás;
    QVERIFY(hármas.index_beállít(Beállítás::gyakorlás, 0));
    QVERIFY(hármas.index_beállít(Beállítás::tábla, 2));

    QVector<float> húzások = húzás(7, 8) << 0.1f;  // 7·8, element 0 hidden (0.1 × 5 = 0)
    for (int i = 0; i < 10; ++i)
        húzások << 0.05f << 0.9f;   // 1·3, element 4 hidden
    húzások << 0.9f;                 // 7·8 again: only its hidden element is drawn, 4
    SzkriptVéletlen véletlen(húzások);
    Ismétlő ismétlő;
    Feladvány f = ismétlő.következő(véletlen_gyakorlás, véletlen, true);
    QCOMPARE(f.helyes, QStringLiteral("7·8=56"));
    ismétlő.ítélet({true, 7, 8}, false, true);
    for (int i = 0; i < 10; ++i) {
        f = ismétlő.következő(hármas, véletlen, true);
        QCOMPARE(f.helyes, QStringLiteral("1·3=3"));
        QCOMPARE(int(f.hiányzó), 4);
        ismétlő.ítélet({true, 1, 3}, true, true);
    }
    f = ismétlő.következő(véletlen_gyakorlás, véletlen, true);
    QCOMPARE(f.helyes, QStringLiteral("7·8=56"));
    QCOMPARE(int(f.hiányzó), 4);
    QCOMPARE(véletlen.felhasznált(), húzások.size());
}

// Facts from earlier days: 2·3, 4·5 and 6·7 open, and 11·2 that the
// maximum of 10 cannot ask. The history is read at the second task, so the
// first is always the usual draw.
void tst_ismetlo::korabbi_napok_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::newRow("one in three, in the history's order")
        << QStringList{"1x1", "=2x3", "1x2", "1x3", "=4x5", "1x4", "1x5", "=6x7", "1x6", "1x7", "1x8", "1x9"};
    QTest::newRow("a miss of this run comes first")
        << QStringList{"9x9!", "=2x3", "1x2", "=9x9", "=4x5", "1x4", "1x5", "=6x7", "1x6", "1x7", "1x8"};
    QTest::newRow("never right after itself")
        << QStringList{"2x3", "=4x5", "1x2", "1x3", "=2x3", "1x4", "1x5", "=6x7", "1x6"};
}

void tst_ismetlo::korabbi_napok()
{
    QFETCH(QStringList, lépések);
    QVector<float> húzások;
    for (const QString &l : lépések) {
        if (!l.startsWith(QLatin1Char('='))) {
            const QStringList t = QString(l).remove(QLatin1Char('!')).split(QLatin1Char('x'));
            húzások += húzás(t[0].toInt(), t[1].toInt());
        }
    }
    SzkriptVéletlen véletlen(húzások);
    int kérdezve = 0;
    Ismétlő ismétlő([&kérdezve] {
        ++kérdezve;
        return QVector<Tény>{{true, 11, 2}, {true, 2, 3}, {true, 4, 5}, {true, 6, 7}};
    });
    Beállítások b;
    QVector<int> korábbiak;
    for (int i = 0; i < lépések.size(); ++i) {
        const Feladvány f = ismétlő.következő(b, véletlen, true);
        QCOMPARE(kérdezve, i == 0 ? 0 : 1);
        const QString várt = QString(lépések[i]).remove(QLatin1Char('!')).remove(QLatin1Char('='));
        if (szöveg(f) != várt)
            QFAIL(qPrintable(QStringLiteral("task %1 is %2, not %3").arg(i).arg(szöveg(f), várt)));
        QVERIFY(f.szorzandó <= 10 && f.szorzó <= 10);
        const Tény tény{f.szorzás, f.szorzandó, f.szorzó};
        const bool hiba = lépések[i].endsWith(QLatin1Char('!'));
        if (hiba)
            ismétlő.ítélet(tény, false, true);
        ismétlő.ítélet(tény, true, !hiba);
    }
    QCOMPARE(véletlen.felhasznált(), húzások.size());

    // Read ahead (just after the first frame): read once, and the order of
    // the tasks is the same.
    SzkriptVéletlen újra(húzások);
    int olvasva = 0;
    Ismétlő előre([&olvasva] {
        ++olvasva;
        return QVector<Tény>{{true, 11, 2}, {true, 2, 3}, {true, 4, 5}, {true, 6, 7}};
    });
    for (int i = 0; i < lépések.size(); ++i) {
        const Feladvány f = előre.következő(b, újra, true);
        if (i == 0)
            előre.korábbiakat_betölt();
        QCOMPARE(olvasva, 1);
        QCOMPARE(szöveg(f), QString(lépések[i]).remove(QLatin1Char('!')).remove(QLatin1Char('=')));
        const Tény tény{f.szorzás, f.szorzandó, f.szorzó};
        const bool hiba = lépések[i].endsWith(QLatin1Char('!'));
        if (hiba)
            előre.ítélet(tény, false, true);
        előre.ítélet(tény, true, !hiba);
    }
}

void tst_ismetlo::kikapcsolva_a_generatore_data()
{
    QTest::addColumn<int>("gyakorlás");
    QTest::addColumn<int>("művelet");
    QTest::addColumn<int>("játéktípus");
    QTest::addColumn<bool>("bekapcsolva");
    QTest::addColumn<bool>("hibázik");

    QTest::newRow("off, defaults, with misses") << 1 << 0 << 0 << false << true;
    QTest::newRow("off, both operations, mixed, with misses") << 1 << 2 << 2 << false << true;
    QTest::newRow("off, one table, a factor missing, with misses") << 0 << 2 << 1 << false << true;
    QTest::newRow("on, nothing ever missed, both operations, mixed") << 1 << 2 << 2 << true << false;
    QTest::newRow("on, nothing ever missed, one table, mixed") << 0 << 2 << 2 << true << false;
}

void tst_ismetlo::kikapcsolva_a_generatore()
{
    QFETCH(int, gyakorlás);
    QFETCH(int, művelet);
    QFETCH(int, játéktípus);
    QFETCH(bool, bekapcsolva);
    QFETCH(bool, hibázik);
    Beállítások b;
    QVERIFY(b.index_beállít(Beállítás::gyakorlás, gyakorlás));
    QVERIFY(b.index_beállít(Beállítás::művelet, művelet));
    QVERIFY(b.index_beállít(Beállítás::játéktípus, játéktípus));
    const unsigned mag = 20261213;
    MagVéletlen egyik(mag), másik(mag);
    Ismétlő ismétlő([] { return QVector<Tény>{}; });
    for (int i = 0; i < 500; ++i) {
        const Feladvány várt = feladatot_készít(b, egyik);
        const Feladvány f = ismétlő.következő(b, másik, bekapcsolva);
        QCOMPARE(f.helyes, várt.helyes);
        QCOMPARE(f.hiányzó, várt.hiányzó);
        const Tény tény{f.szorzás, f.szorzandó, f.szorzó};
        if (hibázik && i % 3 == 0)
            ismétlő.ítélet(tény, false, true);
        ismétlő.ítélet(tény, true, !(hibázik && i % 3 == 0));
    }
}

QTEST_GUILESS_MAIN(tst_ismetlo)
#include "tst_ismetlo.moc"
