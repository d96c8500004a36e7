// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game: the task as a sentence, a tile's
// place in the row, the news after a check.
#include "felolvasas.h"
#include "jatek.h"
#include "veletlen.h"

#include <QTest>

#include <memory>

class tst_felolvasas : public QObject
{
    Q_OBJECT

private slots:
    void mondat_data();
    void mondat();
    void hirek_a_jatekbol();
};

void tst_felolvasas::mondat_data()
{
    // The gap is an empty element, read as hiányzik; the signs ·, : and = are read as szorozva,
    // osztva and egyenlő, with single spaces between the words.
    QTest::addColumn<QStringList>("elemek");
    QTest::addColumn<QString>("mondat");

    QTest::newRow("product missing") << QStringList{"3", "·", "4", "=", ""} << "3 szorozva 4 egyenlő hiányzik";
    QTest::newRow("first factor missing") << QStringList{"", "·", "7", "=", "42"} << "hiányzik szorozva 7 egyenlő 42";
    QTest::newRow("division, divisor missing") << QStringList{"56", ":", "", "=", "7"} << "56 osztva hiányzik egyenlő 7";
    QTest::newRow("filled gap reads its number") << QStringList{"56", ":", "8", "=", "7"} << "56 osztva 8 egyenlő 7";
}

void tst_felolvasas::mondat()
{
    QFETCH(QStringList, elemek);
    QFETCH(QString, mondat);
    QCOMPARE(felolvasas::feladat_mondat(elemek), mondat);
}

// Every piece of news comes from the game: its task, its tiles, its counters.
void tst_felolvasas::hirek_a_jatekbol()
{
    // The tile index counts from 0, so index 0 is read as the first of 6.
    QCOMPARE(felolvasas::válaszlehetőség(0, 6), QStringLiteral("1. válaszlehetőség a 6 közül"));

    Beállítások beállítások;
    beállítások.index_beállít(Beállítás::gratuláció, 0);
    QDateTime most(QDate(2026, 12, 12), QTime(9, 0));
    // The clock lambda reads most by reference, so moving most forward later advances the game's
    // time.
    Jatek j({[&most] { return most; }, std::make_shared<ÓraVéletlen>(), [&beállítások] { return beállítások; }});
    j.indul();
    j.új_feladat();
    const Feladvány f = j.feladvány();
    // Builds the expected sentence from the task itself, with the hidden element left empty.
    QStringList elemek;
    for (int i = 0; i < Feladvány::elemszám; ++i)
        elemek << (i == f.hiányzó ? QString() : f.elem(i));
    const QString üres = felolvasas::feladat_mondat(elemek);
    QCOMPARE(felolvasas::mondat(j), üres);
    QCOMPARE(felolvasas::új_feladat(j), QStringLiteral("Új feladat: ") + üres + QLatin1Char('.'));

    int rossz = -1, helyes = -1;
    // Sorts the tiles by text: the one matching the answer becomes helyes, and the last of the
    // others becomes rossz.
    for (int i = 0; i < j.csempék_száma(); ++i)
        (j.csempe_szövege(i) == f.elem(f.hiányzó) ? helyes : rossz) = i;
    const QString szám = j.csempe_szövege(rossz);
    QVERIFY(j.ledob(f.hiányzó, rossz));
    elemek[f.hiányzó] = szám;
    QCOMPARE(felolvasas::lerakva(j), felolvasas::feladat_mondat(elemek) + QLatin1Char('.'));

    // A wrong check leaves 0 solved and counts 1 error.
    j.ellenőriz();
    QCOMPARE(felolvasas::ítélet(false, j), QStringLiteral("Nem jó, próbáld újra! Megoldva: 0, Hiba: 1."));
    // Clicking the filled gap gives the tile back; the news names its number and rereads the task
    // with the gap empty.
    j.feladatra_kattint(f.hiányzó);
    QCOMPARE(felolvasas::visszavéve(szám, j), szám + QStringLiteral(" visszakerült a sorba. ") + üres + QLatin1Char('.'));

    // Seven seconds later the right tile solves the task; the error count stays 1, the time per
    // task reads 0:00:07, and the verdict ends with the next task's sentence.
    most = most.addSecs(7);
    QVERIFY(j.ledob(f.hiányzó, helyes));
    j.ellenőriz();
    QCOMPARE(j.megoldva(), 1);
    const QString jó = felolvasas::ítélet(true, j);
    QCOMPARE(jó, QStringLiteral("Jó válasz! Megoldva: 1, Hiba: 1, egy feladatra jutó idő: 0:00:07. Új feladat: ")
                     + felolvasas::mondat(j) + QLatin1Char('.'));
    // The next task, with its gap empty; no blank doubled anywhere.
    QVERIFY(felolvasas::mondat(j).split(QLatin1Char(' ')).contains(felolvasas::hiányzik));
    QVERIFY(!jó.contains(QStringLiteral("  ")));
}

QTEST_GUILESS_MAIN(tst_felolvasas)
#include "tst_felolvasas.moc"
