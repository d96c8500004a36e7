// The game from drop to judgement: right and wrong answers, the automatic
// check and everything that can happen before its tick, the statistics line
// and the keys.
#include "beallitas_kapcsolo.h"
#include "foablak_proba.h"
#include "kepdoboz.h"
#include "modalis_valaszolo.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <limits>

class tst_jatek : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void helyes_valasz_gratulacio_nelkul();
    void rossz_majd_jo_valasz();
    void helyes_valasz_gratulacioval();
    void automatikus_kesz_data();
    void automatikus_kesz();
    void automatikus_kesz_rossz_csempe_fel_masodperc_mulva();
    void automatikus_kesz_var_a_nyitott_ablakra();
    void statisztika_idovel();
    void uj_jatek_a_szamlalokat_nem_bantja();
    void billentyuk();
    void szamlalo_a_hataron();
};

void tst_jatek::init()
{
    gratulációt_kapcsol(false);
    autokészt_kapcsol(false);
}

void tst_jatek::helyes_valasz_gratulacio_nelkul()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    a.ledob(p.rés(), p.csempe(true));
    a.kész_gomb()->click();
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(a.hibák(), 0);
    QVERIFY(a.kijelző()->text().startsWith(QStringLiteral("Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: ")));
    // The next task at once: an empty gap, every tile in the row.
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(p.rés_doboz()->látható_szöveg().isEmpty());
    QVERIFY(!a.kész_gomb()->isEnabled());
    QCOMPARE(p.sípolások, 0);
}

void tst_jatek::rossz_majd_jo_valasz()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    KepDoboz *rossz = p.csempe(false);
    a.ledob(p.rés(), rossz);
    a.kész_gomb()->click();
    QCOMPARE(p.sípolások, 1);
    QCOMPARE(a.hibák(), 1);
    QCOMPARE(a.megoldva(), 0);
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 0    Hiba: 1"));
    // The wrong tile stays in the gap and the button waits for a new drop.
    QVERIFY(rossz->isHidden());
    QCOMPARE(p.rés_doboz()->látható_szöveg(), rossz->tag());
    QVERIFY(!a.kész_gomb()->isEnabled());

    a.ledob(p.rés(), p.csempe(true));
    QVERIFY(!rossz->isHidden());
    QVERIFY(a.kész_gomb()->isEnabled());
    a.kész_gomb()->click();
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(a.hibák(), 1);
    QCOMPARE(p.sípolások, 1);
    QVERIFY(a.kijelző()->text().startsWith(QStringLiteral("Megoldva: 1    Hiba: 1  ")));
}

void tst_jatek::helyes_valasz_gratulacioval()
{
    gratulációt_kapcsol(true);
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    ModálisVálaszoló záró;
    // The counter grows only after the window has closed.
    bool számláló_a_nyitott_ablak_alatt = true;
    QTimer figyelő;
    connect(&figyelő, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() && a.megoldva() != 0)
            számláló_a_nyitott_ablak_alatt = false;
    });
    figyelő.start(5);
    a.ledob(p.rés(), p.csempe(true));
    a.kész_gomb()->click();
    QCOMPARE(záró.feliratok(), QStringList{QStringLiteral("Zimzom Szorzótábla")});
    QVERIFY(számláló_a_nyitott_ablak_alatt);
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(p.rejtett_csempék(), 0);
}

// Steps: "jó" / "rossz" drop the right or a wrong tile, "kész" presses the
// button, "katt" clicks the gap, "új" starts a new game, "ok" confirms the
// settings, "tick" waits for the automatic check.
void tst_jatek::automatikus_kesz_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<int>("megoldva");
    QTest::addColumn<int>("hibák");

    QTest::newRow("the tick judges a right drop") << QStringList{"jó", "tick"} << 1 << 0;
    QTest::newRow("the tick judges a wrong drop") << QStringList{"rossz", "tick"} << 0 << 1;
    QTest::newRow("a press before the tick: judged once") << QStringList{"jó", "kész"} << 1 << 0;
    QTest::newRow("a wrong press before the tick: judged once") << QStringList{"rossz", "kész"} << 0 << 1;
    QTest::newRow("a click on the gap drops the check") << QStringList{"jó", "katt"} << 0 << 0;
    QTest::newRow("a new game drops the check") << QStringList{"jó", "új"} << 0 << 0;
    QTest::newRow("settings OK drops the check") << QStringList{"rossz", "ok"} << 0 << 0;
    QTest::newRow("a second drop: only the last tile is judged") << QStringList{"rossz", "jó", "tick"} << 1 << 0;
    QTest::newRow("after a wrong judgement a new drop is judged") << QStringList{"rossz", "tick", "jó", "tick"} << 1 << 1;
}

void tst_jatek::automatikus_kesz()
{
    QFETCH(QStringList, lépések);
    QFETCH(int, megoldva);
    QFETCH(int, hibák);

    autokészt_kapcsol(true);
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    QTimer *óra = a.automatikus_kész();
    for (const QString &lépés : lépések) {
        if (lépés == "jó" || lépés == "rossz") {
            a.ledob(p.rés(), p.csempe(lépés == "jó"));
            QVERIFY(óra->isActive());
            QCOMPARE(óra->interval(), 500);
        } else if (lépés == "kész") {
            a.kész_gomb()->click();
        } else if (lépés == "katt") {
            a.feladatra_kattint(p.rés());
        } else if (lépés == "új") {
            a.új_játék();
        } else if (lépés == "ok") {
            beállításokat_megerősít();
        } else if (lépés == "tick") {
            QTRY_VERIFY_WITH_TIMEOUT(!óra->isActive(), 3000);
            continue;
        }
        if (lépés != "jó" && lépés != "rossz")
            QVERIFY2(!óra->isActive(), "nothing is left for a later tick to judge again");
    }
    QCOMPARE(a.megoldva(), megoldva);
    QCOMPARE(a.hibák(), hibák);
    QCOMPARE(p.sípolások, hibák);
}

void tst_jatek::automatikus_kesz_rossz_csempe_fel_masodperc_mulva()
{
    autokészt_kapcsol(true);
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    QElapsedTimer stopper;
    a.ledob(p.rés(), p.csempe(false));
    stopper.start();
    QTRY_COMPARE_WITH_TIMEOUT(p.sípolások, 1, 3000);
    // Not before the half second (the timer cannot fire early).
    QVERIFY(stopper.elapsed() >= 490);
    QCOMPARE(a.hibák(), 1);
}

void tst_jatek::automatikus_kesz_var_a_nyitott_ablakra()
{
    // A drop, then F3 within the half second: nothing is judged while the
    // settings are open; "Mégsem" brings the child back and the drop is judged.
    autokészt_kapcsol(true);
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    a.ledob(p.rés(), p.csempe(false));
    int ítéletek_nyitva = -1;
    ModálisVálaszoló válaszoló(
        [&](QWidget *beállítások) {
            QTimer::singleShot(1200, beállítások, [&, beállítások] {
                ítéletek_nyitva = a.hibák() + a.megoldva();
                QMetaObject::invokeMethod(beállítások, "reject");
            });
        },
        true);
    beállításokat_megjelenít();
    QCOMPARE(ítéletek_nyitva, 0);
    QTRY_COMPARE_WITH_TIMEOUT(a.hibák(), 1, 3000);
    QCOMPARE(p.sípolások, 1);
}

void tst_jatek::statisztika_idovel()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    p.most = a.kezdés().addSecs(42);
    a.ledob(p.rés(), p.csempe(true));
    a.kész();
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: 0:00:42"));

    p.most = a.kezdés().addSecs(180);
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    // A mistake refreshes the line too, with the average of the solved ones.
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 1    Hiba: 1  Egy feladatra jutó idő: 0:03:00"));
    a.ledob(p.rés(), p.csempe(true));
    a.kész();
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 2    Hiba: 1  Egy feladatra jutó idő: 0:01:30"));
}

void tst_jatek::uj_jatek_a_szamlalokat_nem_bantja()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    const QString sor = a.kijelző()->text();
    const QDateTime kezdés = a.kezdés();
    a.ledob(p.rés(), p.csempe(true));
    a.új_játék();
    QCOMPARE(a.megoldva(), 0);
    QCOMPARE(a.hibák(), 1);
    QCOMPARE(a.kezdés(), kezdés);
    QCOMPARE(a.kijelző()->text(), sor);
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(!a.kész_gomb()->isEnabled());
}

void tst_jatek::billentyuk()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    a.show();
    a.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a));

    // Enter does nothing while "Kész" is disabled, and presses it otherwise.
    QTest::keyClick(&a, Qt::Key_Return);
    QCOMPARE(a.hibák() + a.megoldva(), 0);
    a.ledob(p.rés(), p.csempe(false));
    QTest::keyClick(&a, Qt::Key_Return);
    QCOMPARE(a.hibák(), 1);
    a.ledob(p.rés(), p.csempe(true));
    QTest::keyClick(&a, Qt::Key_Enter);
    QCOMPARE(a.megoldva(), 1);

    // F2: a new task; the half-placed tile goes back.
    a.ledob(p.rés(), p.csempe(true));
    QTest::keyClick(&a, Qt::Key_F2);
    QCOMPARE(p.rejtett_csempék(), 0);
    QCOMPARE(a.megoldva(), 1);

    // F3 and F1 open the settings and the help, modally.
    for (const auto &[billentyű, felirat] : {std::pair{Qt::Key_F3, "Zimzom Szorzótábla - Dialog Caption"},
                                             std::pair{Qt::Key_F1, "Zimzom Szorzótábla - Súgó"}}) {
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        ModálisVálaszoló záró;
        QTest::keyClick(&a, billentyű);
        QCOMPARE(záró.feliratok(), QStringList{QString::fromUtf8(felirat)});
    }
}

void tst_jatek::szamlalo_a_hataron()
{
    constexpr qint32 legtöbb = std::numeric_limits<qint32>::max();
    QCOMPARE(form_szorzotabla::növel(0), 1);
    QCOMPARE(form_szorzotabla::növel(legtöbb - 1), legtöbb);
    QCOMPARE(form_szorzotabla::növel(legtöbb), legtöbb);
}

QTEST_MAIN(tst_jatek)
#include "tst_jatek.moc"
