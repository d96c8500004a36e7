// SPDX-License-Identifier: GPL-3.0-or-later
// What the answer history says of a fact: its state through sequences of
// answers on fixed days, its counts, how a screen reader says it, which facts
// the settings can ask, and which facts an earlier day leaves open.
#include "beallitasok.h"
#include "teny.h"

#include <QTest>

namespace {

// The fact most rows use; the felolvasva rows show the first field picks multiplication, since
// Tény{false, 7, 8} is read as 56 divided by 8.
const Tény hét_nyolc{true, 7, 8};
const QDate első_nap(2026, 12, 1);

// "2j" a first-try right answer on day 2, "2r" a first-try wrong one, a
// trailing "-" marks a later check of the same task.
TényTábla táblázat(const QStringList &lépések, const Tény &tény = hét_nyolc)
{
    TényTábla t;
    int perc = 0;
    for (const QString &lépés : lépések) {
        Válasz v;
        // Only the first character is the day, so the helper handles days 1 to 9; day 1 is
        // első_nap.
        const int nap = lépés.left(1).toInt();
        // Each step lies a minute after the one before, counted over the whole list, from 10:00
        // UTC of its day, so list order is time order: "2j" as the third step falls on day 2 at
        // 10:02.
        v.mikor = QDateTime(első_nap.addDays(nap - 1), QTime(10, 0), Qt::UTC).addSecs(60 * perc++);
        v.tény = tény;
        v.jó = lépés.at(1) == QLatin1Char('j');
        v.első = !lépés.endsWith(QLatin1Char('-'));
        t.hozzáad(v);
    }
    return t;
}

}  // namespace

class tst_teny : public QObject
{
    Q_OBJECT

private slots:
    void allapot_data();
    void allapot();
    void szamok();
    void felolvasva_data();
    void felolvasva();
    void beallitas_szerint_data();
    void beallitas_szerint();
    void korabbrol_fuggo();
};

void tst_teny::allapot_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<TényÁllapot>("állapot");

    using Á = TényÁllapot;
    // Read together the rows give the rule: a first-try miss makes the fact hibás until a later
    // first-try right answer; first-try right answers since the last miss on one day give tanulás,
    // on two different days tudott.
    QTest::newRow("never asked") << QStringList{} << Á::új;
    QTest::newRow("missed") << QStringList{"1r"} << Á::hibás;
    QTest::newRow("missed, then right in the same task") << QStringList{"1r", "1j-"} << Á::hibás;
    QTest::newRow("missed twice in one task") << QStringList{"1r", "1r-", "1j-"} << Á::hibás;
    QTest::newRow("right once") << QStringList{"1j"} << Á::tanulás;
    QTest::newRow("right twice on one day") << QStringList{"1j", "1j", "1j"} << Á::tanulás;
    QTest::newRow("right on two days") << QStringList{"1j", "2j"} << Á::tudott;
    QTest::newRow("known, then missed") << QStringList{"1j", "2j", "3r"} << Á::hibás;
    QTest::newRow("known, missed, corrected") << QStringList{"1j", "2j", "3r", "3j-"} << Á::hibás;
    QTest::newRow("missed, right in the next task") << QStringList{"1r", "1j-", "1j"} << Á::tanulás;
    QTest::newRow("missed, right twice the next day") << QStringList{"1r", "2j", "2j"} << Á::tanulás;
    QTest::newRow("missed, right on two later days") << QStringList{"1r", "2j", "3j"} << Á::tudott;
    // The miss on day 1 comes after that day's right answer, so only day 2 counts since then.
    QTest::newRow("a miss between two right days starts again")
        << QStringList{"1j", "1r", "2j"} << Á::tanulás;
    QTest::newRow("a second check is no first-try answer")
        << QStringList{"1r", "1j-", "2j"} << Á::tanulás;
    QTest::newRow("days before the miss do not count") << QStringList{"1j", "2j", "3r", "4j"} << Á::tanulás;
    // 2r starts again, and 3j and 4j are two days after it, so the fact is known again.
    QTest::newRow("known again after a miss") << QStringList{"1j", "2r", "2j-", "3j", "4j"} << Á::tudott;
}

void tst_teny::allapot()
{
    QFETCH(QStringList, lépések);
    QFETCH(TényÁllapot, állapot);
    const TényTábla t = táblázat(lépések);
    QCOMPARE(t.állapot(hét_nyolc), állapot);
    // Only the fact answered has a state; its reverse is a fact of its own.
    QCOMPARE(t.állapot(Tény{true, 8, 7}), TényÁllapot::új);
    QCOMPARE(t.állapot(Tény{false, 7, 8}), TényÁllapot::új);
}

void tst_teny::szamok()
{
    // Three first tries (1j, 1r, 2j) make kérdezve 3 and elsőre_jó 2, while hibák 2 counts both
    // wrong answers, the check 1r- included; the fifth step is day 2 at 10:04, which utoljára
    // expects.
    const TényTábla t = táblázat({"1j", "1r", "1r-", "1j-", "2j"});
    const TényÖsszesítés ö = t.összesítés(hét_nyolc);
    QCOMPARE(ö.kérdezve, 3);
    QCOMPARE(ö.elsőre_jó, 2);
    QCOMPARE(ö.hibák, 2);
    QCOMPARE(ö.utoljára, QDateTime(első_nap.addDays(1), QTime(10, 4), Qt::UTC));
    QVERIFY(ö.utolsó_jó);
}

void tst_teny::felolvasva_data()
{
    QTest::addColumn<Tény>("tény");
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<QString>("szöveg");

    QTest::newRow("new") << hét_nyolc << QStringList{} << "7 szorozva 8: még nem volt feladat";
    // Two wrong answers among five give "kétszer hibázva", and the state after the first-try 1j is
    // tanulás, read out as "tanulja".
    QTest::newRow("missed twice, last right")
        << hét_nyolc << QStringList{"1r", "1j-", "1r", "1j-", "1j"} << "7 szorozva 8: kétszer hibázva, utoljára jó, tanulja";
    QTest::newRow("missed, last wrong") << hét_nyolc << QStringList{"1r"} << "7 szorozva 8: egyszer hibázva, utoljára rossz, hibás";
    QTest::newRow("known without a miss")
        << hét_nyolc << QStringList{"1j", "2j"} << "7 szorozva 8: hiba nélkül, utoljára jó, tudja";
    QTest::newRow("a division names its dividend")
        << Tény{false, 7, 8} << QStringList{"1j"} << "56 osztva 8: hiba nélkül, utoljára jó, tanulja";
    // With eleven wrong answers the count is read out in digits with "alkalommal", not as a word
    // like egyszer or kétszer.
    QTest::newRow("eleven mistakes")
        << hét_nyolc << QStringList(11, QStringLiteral("1r")) << "7 szorozva 8: 11 alkalommal hibázva, utoljára rossz, hibás";
}

void tst_teny::felolvasva()
{
    QFETCH(Tény, tény);
    QFETCH(QStringList, lépések);
    QFETCH(QString, szöveg);
    const TényTábla t = táblázat(lépések, tény);
    QCOMPARE(tény_felolvasva(tény, t.összesítés(tény)), szöveg);
}

void tst_teny::beallitas_szerint_data()
{
    QTest::addColumn<int>("gyakorlás");  // 0 one table, 1 random
    QTest::addColumn<int>("tábla");      // list index: table - 1
    QTest::addColumn<int>("maximum");    // list index: max - 3
    QTest::addColumn<int>("művelet");
    QTest::addColumn<Tény>("tény");
    QTest::addColumn<bool>("kérdezhető");

    // Indexes 8 and 7 mean table 9 and maximum 10, so 10 × 10 lies inside and 11 in the next row
    // is over.
    QTest::newRow("random, inside") << 1 << 8 << 7 << 0 << Tény{true, 10, 10} << true;
    QTest::newRow("random, a factor above the maximum") << 1 << 8 << 7 << 0 << Tény{true, 11, 2} << false;
    // Művelet index 0 asks multiplication only, 1 division only, 2 both, as these three rows show.
    QTest::newRow("random, the other operation") << 1 << 8 << 7 << 0 << Tény{false, 2, 3} << false;
    QTest::newRow("random, division when both") << 1 << 8 << 7 << 2 << Tény{false, 2, 3} << true;
    QTest::newRow("division only, a multiplication") << 1 << 8 << 7 << 1 << Tény{true, 2, 3} << false;
    // Table index 2 is table 3, and it must be the second factor: 10 × 3 fits, 3 × 4 does not.
    QTest::newRow("one table, its fact") << 0 << 2 << 0 << 0 << Tény{true, 10, 3} << true;
    QTest::newRow("one table, another table") << 0 << 2 << 0 << 0 << Tény{true, 3, 4} << false;
    // Maximum index 0 would be 3, yet 7 × 3 is askable because one-table practice does not look at
    // the maximum.
    QTest::newRow("one table ignores the maximum") << 0 << 2 << 0 << 0 << Tény{true, 7, 3} << true;
}

void tst_teny::beallitas_szerint()
{
    QFETCH(int, gyakorlás);
    QFETCH(int, tábla);
    QFETCH(int, maximum);
    QFETCH(int, művelet);
    QFETCH(Tény, tény);
    QFETCH(bool, kérdezhető);
    Beállítások b;
    // index_beállít returns whether it took the index, so a row whose index is rejected fails here
    // rather than at the comparison.
    QVERIFY(b.index_beállít(Beállítás::gyakorlás, gyakorlás));
    QVERIFY(b.index_beállít(Beállítás::tábla, tábla));
    QVERIFY(b.index_beállít(Beállítás::maximum, maximum));
    QVERIFY(b.index_beállít(Beállítás::művelet, művelet));
    QCOMPARE(::beállítás_szerint(tény, b), kérdezhető);
}

void tst_teny::korabbrol_fuggo()
{
    TényTábla t;
    // Every answer here lies at noon UTC of the given day.
    auto válasz = [&t](Tény tény, int nap, bool jó) {
        Válasz v;
        v.mikor = QDateTime(első_nap.addDays(nap - 1), QTime(12, 0), Qt::UTC);
        v.tény = tény;
        v.jó = jó;
        t.hozzáad(v);
    };
    válasz({true, 2, 3}, 1, false);   // missed yesterday
    válasz({true, 4, 5}, 1, true);    // learning since yesterday
    válasz({true, 6, 7}, 1, true);    // known
    válasz({true, 6, 7}, 2, true);
    válasz({false, 3, 3}, 2, false);  // missed today: this run brings it back itself
    válasz({true, 9, 9}, 1, false);   // missed yesterday, right today
    válasz({true, 9, 9}, 2, true);
    // Asked on day 2: 2 × 3 missed and 4 × 5 learning on day 1 are open; 6 × 7 is known, 9 × 9 was
    // put right on day 2 and the division was missed on day 2 itself, so those are left out. The
    // vector comparison is order-sensitive.
    QCOMPARE(t.korábbról_függő(első_nap.addDays(1)), (QVector<Tény>{{true, 2, 3}, {true, 4, 5}}));
    // A day later, everything that is not known.
    QCOMPARE(t.korábbról_függő(első_nap.addDays(2)),
             (QVector<Tény>{{true, 2, 3}, {true, 4, 5}, {true, 9, 9}, {false, 3, 3}}));
}

QTEST_GUILESS_MAIN(tst_teny)
#include "tst_teny.moc"
