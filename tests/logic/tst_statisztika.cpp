// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics line's text and the duration format taken from the locale.
#include "statisztika.h"

#include <QLocale>
#include <QTest>

namespace {
// The elapsed-time column is in days, so a row's seconds times mp gives that many seconds, e.g. 42
// * mp for 42 s.
constexpr double mp = 1.0 / 86400;  // one second in days
}

class tst_statisztika : public QObject
{
    Q_OBJECT

private slots:
    void szoveg_data();
    void szoveg();
    void minta_data();
    void minta();
};

void tst_statisztika::szoveg_data()
{
    QTest::addColumn<int>("megoldva");
    QTest::addColumn<int>("hibák");
    QTest::addColumn<double>("eltelt");
    QTest::addColumn<QString>("várt");

    // With nothing solved there is no average: these first two rows leave the time part out
    // entirely, even after an hour of mistakes.
    QTest::newRow("start-up") << 0 << 0 << 0.0 << "Megoldva: 0    Hiba: 0";
    QTest::newRow("mistakes only: no time part") << 0 << 7 << 3600 * mp << "Megoldva: 0    Hiba: 7";
    QTest::newRow("first right answer after 42 s") << 1 << 0 << 42 * mp
                                                   << "Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: 0:00:42";
    // The average divides the elapsed time by the solved count only: 180 s / 2 = 90 s, shown as
    // 0:01:30, and the one mistake does not enter it.
    QTest::newRow("two right answers after 3 minutes") << 2 << 1 << 180 * mp
                                                       << "Megoldva: 2    Hiba: 1  Egy feladatra jutó idő: 0:01:30";
    // One day plus 3723 s is 1 h 2 min 3 s past a whole day; the pattern has no day field, so only
    // 1:02:03 shows.
    QTest::newRow("an average over a day shows its time of day") << 1 << 0 << 1.0 + 3723 * mp
                                                                  << "Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: 1:02:03";
    // 4 s over 3 answers is about 1.33 s, which rounds down to 0:00:01; the next row's 1 s over 2
    // is exactly 0.5 s and rounds up.
    QTest::newRow("fractions of a second round to the nearest") << 3 << 0 << 4 * mp
                                                                << "Megoldva: 3    Hiba: 0  Egy feladatra jutó idő: 0:00:01";
    QTest::newRow("half a second rounds up") << 2 << 0 << 1 * mp
                                             << "Megoldva: 2    Hiba: 0  Egy feladatra jutó idő: 0:00:01";
    // Half a day over 2147483647 answers is about 20 microseconds, so 0:00:00; the row checks that
    // counters at the int maximum print in full.
    QTest::newRow("largest counters") << 2147483647 << 2147483647 << 0.5
                                      << "Megoldva: 2147483647    Hiba: 2147483647  Egy feladatra jutó idő: 0:00:00";
}

void tst_statisztika::szoveg()
{
    QFETCH(int, megoldva);
    QFETCH(int, hibák);
    QFETCH(double, eltelt);
    QFETCH(QString, várt);
    // The pattern is fixed here so the expected text does not depend on the machine's locale;
    // minta covers the locale side.
    QCOMPARE(statisztika_szöveg(megoldva, hibák, eltelt, QStringLiteral("H:mm:ss")), várt);
}

void tst_statisztika::minta_data()
{
    QTest::addColumn<QString>("hely");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QString>("negyvenkét_mp");

    QTest::newRow("C locale has no pattern of its own") << "C" << "H:mm:ss" << "0:00:42";
    QTest::newRow("Hungarian") << "hu_HU" << "H:mm:ss" << "0:00:42";
    QTest::newRow("US English: no AM/PM, hours from 0") << "en_US" << "H:mm:ss" << "0:00:42";
    QTest::newRow("German keeps its two-digit hours") << "de_DE" << "HH:mm:ss" << "00:00:42";
    QTest::newRow("Spanish: the bracketed zone goes with its brackets") << "es_ES" << "H:mm:ss" << "0:00:42";
    QTest::newRow("Canadian French: quoted letters stay") << "fr_CA" << "HH 'h' mm 'min' ss 's'" << "00 h 00 min 42 s";
}

void tst_statisztika::minta()
{
    QFETCH(QString, hely);
    QFETCH(QString, minta);
    QFETCH(QString, negyvenkét_mp);
    // The pattern found is fed back to időtartam, so each row also checks it works as a format,
    // e.g. fr_CA's quoted h, min and s stay literal.
    const QString kapott = időtartam_minta(QLocale(hely));
    QCOMPARE(kapott, minta);
    QCOMPARE(időtartam(42 * mp, kapott), negyvenkét_mp);
}

QTEST_GUILESS_MAIN(tst_statisztika)
#include "tst_statisztika.moc"
