// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game: the task as a sentence, a tile's
// place in the row, the news after a check.
#include "felolvasas.h"

#include <QTest>

class tst_felolvasas : public QObject
{
    Q_OBJECT

private slots:
    void mondat_data();
    void mondat();
    void hirek();
};

void tst_felolvasas::mondat_data()
{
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

void tst_felolvasas::hirek()
{
    QCOMPARE(felolvasas::válaszlehetőség(0, 6), QStringLiteral("1. válaszlehetőség a 6 közül"));
    // The statistics line's wide spacing reads as single spaces.
    QCOMPARE(felolvasas::ítélet(false, QStringLiteral("Megoldva: 0    Hiba: 1"), QString()),
             QStringLiteral("Nem jó, próbáld újra! Megoldva: 0 Hiba: 1."));
    QCOMPARE(felolvasas::ítélet(true, QStringLiteral("Megoldva: 1    Hiba: 1  Egy feladatra jutó idő: 0:00:07"),
                                QStringLiteral("2 szorozva 3 egyenlő hiányzik")),
             QStringLiteral("Jó válasz! Megoldva: 1 Hiba: 1 Egy feladatra jutó idő: 0:00:07. "
                            "Új feladat: 2 szorozva 3 egyenlő hiányzik."));
}

QTEST_GUILESS_MAIN(tst_felolvasas)
#include "tst_felolvasas.moc"
