// SPDX-License-Identifier: GPL-3.0-or-later
// The practice run without a window: a new task, drops and clicks on the
// task row, right and wrong answers, the automatic check and everything that
// can happen before its tick, the statistics line and the counters.
#include "jatek.h"
#include "mag_veletlen.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// A run with a clock and settings the test sets; records what the run tells.
struct Próba
{
    Beállítások beállítások;
    QDateTime most = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
    Jatek játék{{[this] { return most; }, std::make_shared<MagVéletlen>(), [this] { return beállítások; }}};
    int sípolások = 0;
    QStringList napló;  // the order in which the run tells what happened

    explicit Próba(bool autokész = false, bool gratuláció = false)
    {
        beállítások.index_beállít(Beállítás::autokész, autokész ? 1 : 0);
        beállítások.index_beállít(Beállítás::gratuláció, gratuláció ? 1 : 0);
        QObject::connect(&játék, &Jatek::rossz_valasz, [this] { ++sípolások; });
        QObject::connect(&játék, &Jatek::gratulacio, [this] {
            napló << QStringLiteral("gratuláció %1").arg(játék.megoldva());
        });
        QObject::connect(&játék, &Jatek::feladat_valtozott, [this] { napló << QStringLiteral("feladat"); });
        QObject::connect(&játék, &Jatek::statisztika_valtozott,
                         [this](const QString &s) { napló << QStringLiteral("statisztika ") + s; });
        játék.indul();
        játék.új_feladat();
        napló.clear();
    }

    int rés() const { return játék.feladvány().hiányzó; }
    QString válasz() const { return játék.feladvány().elem(rés()); }

    // The tile with the right answer, or the first wrong one still in the row.
    int csempe(bool helyes) const
    {
        for (int i = 0; i < játék.csempék_száma(); ++i) {
            if ((játék.csempe_szövege(i) == válasz()) == helyes && i != játék.résben())
                return i;
        }
        return -1;
    }
};

}  // namespace

class tst_jatek : public QObject
{
    Q_OBJECT

private slots:
    void uj_feladat_alapbeallitassal();
    void sor_data();
    void sor();
    void itelet_data();
    void itelet();
    void rossz_jeloles_data();
    void rossz_jeloles();
    void helyes_valasz_gratulacioval();
    void automatikus_kesz_idozitoje();
    void statisztika_idovel();
    void uj_jatek_a_szamlalokat_nem_bantja();
    void szamlalo_a_hataron();
};

void tst_jatek::uj_feladat_alapbeallitassal()
{
    Próba p;
    const Jatek &j = p.játék;
    QCOMPARE(j.kezdés(), p.most);
    QCOMPARE(j.statisztika(), QStringLiteral("Megoldva: 0    Hiba: 0"));
    QVERIFY(!j.ellenőrizhető());
    QVERIFY(!j.függőben());

    // A fresh install's settings: a multiplication up to 10 with the result
    // missing and six tiles, one of them right, all different.
    QVERIFY(j.feladvány().szorzás);
    QCOMPARE(int(j.feladvány().hiányzó), 4);
    QCOMPARE(j.max_szorzó(), 10);
    QCOMPARE(j.csempék_száma(), 6);
    QCOMPARE(j.résben(), -1);
    QCOMPARE(j.rés_tag(), p.válasz());
    QVERIFY(j.látható(4).isEmpty());
    QCOMPARE(j.csempe_szövege(j.helyes_csempe()), p.válasz());
    QSet<QString> szövegek;
    for (int i = 0; i < j.csempék_száma(); ++i)
        szövegek.insert(j.csempe_szövege(i));
    QCOMPARE(szövegek.size(), 6);

    // The settings are read anew for every task.
    p.beállítások.index_beállít(Beállítás::válaszszám, 0);
    p.beállítások.index_beállít(Beállítás::maximum, 17);
    p.beállítások.index_beállít(Beállítás::játéktípus, 1);
    p.játék.új_feladat();
    QCOMPARE(j.csempék_száma(), 2);
    QCOMPARE(j.max_szorzó(), 20);
    QVERIFY(j.feladvány().hiányzó == 0 || j.feladvány().hiányzó == 2);
}

// Steps: "d<tile>" drops tile <tile> on the gap, "n<elem>" drops tile 0 on
// task element <elem>, "x" drops a tile that is in no row, "c" clicks the gap,
// "c<elem>" clicks element <elem>.
void tst_jatek::sor_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<int>("résben");  // the tile in the gap, -1 none
    QTest::addColumn<int>("tagban");  // the tile whose text the gap's tag holds, -1 the answer
    QTest::addColumn<bool>("ellenőrizhető");

    QTest::newRow("nothing yet") << QStringList{} << -1 << -1 << false;
    QTest::newRow("drop on the gap places the tile") << QStringList{"d2"} << 2 << 2 << true;
    QTest::newRow("drop on the first number is ignored") << QStringList{"n0"} << -1 << -1 << false;
    QTest::newRow("drop on the operator is ignored") << QStringList{"n1"} << -1 << -1 << false;
    QTest::newRow("drop on the second number is ignored") << QStringList{"n2"} << -1 << -1 << false;
    QTest::newRow("drop on the equals sign is ignored") << QStringList{"n3"} << -1 << -1 << false;
    QTest::newRow("drop of a tile in no row is ignored") << QStringList{"x"} << -1 << -1 << false;
    QTest::newRow("second drop returns the first tile") << QStringList{"d2", "d5"} << 5 << 5 << true;
    QTest::newRow("the tile in the gap cannot be dropped again") << QStringList{"d2", "d2"} << 2 << 2 << true;
    QTest::newRow("click on the filled gap returns the tile") << QStringList{"d1", "c"} << -1 << 1 << false;
    QTest::newRow("click on an empty gap changes nothing") << QStringList{"c"} << -1 << -1 << false;
    QTest::newRow("click elsewhere changes nothing") << QStringList{"d3", "c0", "c1", "c2", "c3"} << 3 << 3 << true;
    QTest::newRow("drop after a click places again") << QStringList{"d0", "c", "d4"} << 4 << 4 << true;
}

void tst_jatek::sor()
{
    QFETCH(QStringList, lépések);
    QFETCH(int, résben);
    QFETCH(int, tagban);
    QFETCH(bool, ellenőrizhető);

    Próba p;
    Jatek &j = p.játék;
    const int rés = p.rés();
    QSignalSpy változás(&j, &Jatek::sor_valtozott);
    int változott = 0;
    for (const QString &lépés : lépések) {
        const int szám = lépés.size() > 1 ? lépés.mid(1).toInt() : rés;
        const int előtte = j.résben();
        if (lépés.startsWith('d'))
            j.ledob(rés, szám);
        else if (lépés.startsWith('n'))
            j.ledob(szám, 0);
        else if (lépés == "x")
            QVERIFY(!j.ledob(rés, j.csempék_száma()) && !j.ledob(rés, -1));
        else
            j.feladatra_kattint(szám);
        változott += j.résben() != előtte ? 1 : 0;
    }

    QCOMPARE(j.résben(), résben);
    QCOMPARE(j.rés_tag(), tagban < 0 ? p.válasz() : j.csempe_szövege(tagban));
    QCOMPARE(j.látható(rés), résben < 0 ? QString() : j.csempe_szövege(résben));
    QCOMPARE(j.ellenőrizhető(), ellenőrizhető);
    for (int i = 0; i < 5; ++i) {
        if (i != rés)
            QCOMPARE(j.látható(i), j.feladvány().elem(i));
    }
    // The window hears of every change of the row and of nothing else.
    QCOMPARE(változás.size(), változott);
    QCOMPARE(j.megoldva() + j.hibák(), 0);
}

// Steps: "jó" / "rossz" drop the right or a wrong tile, "kész" is the Kész
// action, "katt" clicks the gap, "új" is a new game (or the settings' OK),
// "tick" is the automatic check's tick, "ablak+" / "ablak-" open and close
// another window over the game.
void tst_jatek::itelet_data()
{
    QTest::addColumn<bool>("autokész");
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<int>("megoldva");
    QTest::addColumn<int>("hibák");
    QTest::addColumn<QString>("résben");  // "jó", "rossz" or "" for the gap at the end
    QTest::addColumn<bool>("ellenőrizhető");
    QTest::addColumn<bool>("függőben");

    const QStringList jó_kész{"jó", "kész"};
    QTest::newRow("right answer: a new task") << false << jó_kész << 1 << 0 << "" << false << false;
    QTest::newRow("wrong answer: the tile stays, nothing to check")
        << false << QStringList{"rossz", "kész"} << 0 << 1 << "rossz" << false << false;
    QTest::newRow("wrong, then the right tile: checkable again")
        << false << QStringList{"rossz", "kész", "jó"} << 0 << 1 << "jó" << true << false;
    QTest::newRow("wrong, then right: both counted")
        << false << QStringList{"rossz", "kész", "jó", "kész"} << 1 << 1 << "" << false << false;
    QTest::newRow("a wrong row is not judged twice")
        << false << QStringList{"rossz", "kész", "kész"} << 0 << 1 << "rossz" << false << false;
    QTest::newRow("Kész with an empty gap does nothing") << false << QStringList{"kész"} << 0 << 0 << "" << false << false;
    QTest::newRow("Kész after a click on the gap does nothing")
        << false << QStringList{"jó", "katt", "kész"} << 0 << 0 << "" << false << false;
    QTest::newRow("a new game discards the task") << false << QStringList{"jó", "új"} << 0 << 0 << "" << false << false;
    QTest::newRow("no automatic check when it is off") << false << QStringList{"jó", "tick"} << 0 << 0 << "jó" << true << false;

    QTest::newRow("a drop arms the check") << true << QStringList{"jó"} << 0 << 0 << "jó" << true << true;
    QTest::newRow("the tick judges a right drop") << true << QStringList{"jó", "tick"} << 1 << 0 << "" << false << false;
    QTest::newRow("the tick judges a wrong drop") << true << QStringList{"rossz", "tick"} << 0 << 1 << "rossz" << false << false;
    QTest::newRow("a press before the tick: judged once") << true << QStringList{"jó", "kész", "tick"} << 1 << 0 << "" << false << false;
    QTest::newRow("a wrong press before the tick: judged once")
        << true << QStringList{"rossz", "kész", "tick"} << 0 << 1 << "rossz" << false << false;
    QTest::newRow("a click on the gap drops the check") << true << QStringList{"jó", "katt", "tick"} << 0 << 0 << "" << false << false;
    QTest::newRow("a new game drops the check") << true << QStringList{"rossz", "új", "tick"} << 0 << 0 << "" << false << false;
    QTest::newRow("a second drop: only the last tile is judged")
        << true << QStringList{"rossz", "jó", "tick"} << 1 << 0 << "" << false << false;
    QTest::newRow("after a wrong judgement a new drop is judged")
        << true << QStringList{"rossz", "tick", "jó", "tick"} << 1 << 1 << "" << false << false;
    QTest::newRow("the tick waits while another window is open")
        << true << QStringList{"rossz", "ablak+", "tick", "tick"} << 0 << 0 << "rossz" << true << true;
    QTest::newRow("two windows: the tick waits until both are closed")
        << true << QStringList{"rossz", "ablak+", "ablak+", "ablak-", "tick"} << 0 << 0 << "rossz" << true << true;
    QTest::newRow("the tick judges once the window is closed")
        << true << QStringList{"rossz", "ablak+", "tick", "ablak-", "tick"} << 0 << 1 << "rossz" << false << false;
}

void tst_jatek::itelet()
{
    QFETCH(bool, autokész);
    QFETCH(QStringList, lépések);
    QFETCH(int, megoldva);
    QFETCH(int, hibák);
    QFETCH(QString, résben);
    QFETCH(bool, ellenőrizhető);
    QFETCH(bool, függőben);

    Próba p(autokész);
    Jatek &j = p.játék;
    QSignalSpy élesítés(&j, &Jatek::ellenorzes_fuggoben);
    QSignalSpy gomb(&j, &Jatek::ellenorizheto_valtozott);
    for (const QString &lépés : lépések) {
        if (lépés == "jó" || lépés == "rossz") {
            élesítés.clear();
            QVERIFY(j.ledob(p.rés(), p.csempe(lépés == "jó")));
            // Armed anew by every drop, so the half second starts again.
            QCOMPARE(élesítés.size() == 1 && élesítés.first().first().toBool(), autokész);
        } else if (lépés == "kész") {
            j.ellenőriz();
        } else if (lépés == "katt") {
            j.feladatra_kattint(p.rés());
        } else if (lépés == "új") {
            j.új_feladat();
        } else if (lépés == "tick") {
            j.tick();
        } else {
            j.másik_ablak(lépés == "ablak+");
        }
        if (lépés != "jó" && lépés != "rossz" && lépés != "tick" && !lépés.startsWith("ablak"))
            QVERIFY2(!j.függőben(), "nothing is left for a later tick to judge again");
    }
    QCOMPARE(j.megoldva(), megoldva);
    QCOMPARE(j.hibák(), hibák);
    QCOMPARE(p.sípolások, hibák);
    if (résben.isEmpty()) {
        QCOMPARE(j.résben(), -1);
        QVERIFY(j.látható(p.rés()).isEmpty());
    } else {
        QVERIFY(j.résben() >= 0);
        QCOMPARE(j.látható(p.rés()), j.csempe_szövege(j.résben()));
        QCOMPARE(j.rés_tag(), j.csempe_szövege(j.résben()));
        QCOMPARE(j.rés_tag() == p.válasz(), résben == "jó");
    }
    QCOMPARE(j.ellenőrizhető(), ellenőrizhető);
    QCOMPARE(j.függőben(), függőben);
    // The window's mirror of "Kész" always ends where the run is.
    if (!gomb.isEmpty())
        QCOMPARE(gomb.last().first().toBool(), ellenőrizhető);
}

// The mark of a wrong answer lasts while its tile is in the gap: until the
// tile is taken back, replaced, or the task changes. Steps as in itelet.
void tst_jatek::rossz_jeloles_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<bool>("jelölve");
    QTest::addColumn<QList<bool>>("ítéletek");  // what ellenorizve told, in order

    QTest::newRow("a drop is not judged yet") << QStringList{"rossz"} << false << QList<bool>{};
    QTest::newRow("a wrong check marks the gap") << QStringList{"rossz", "kész"} << true << QList<bool>{false};
    QTest::newRow("taken back: no mark") << QStringList{"rossz", "kész", "katt"} << false << QList<bool>{false};
    QTest::newRow("replaced: no mark") << QStringList{"rossz", "kész", "jó"} << false << QList<bool>{false};
    QTest::newRow("replaced by another wrong one: no mark until judged")
        << QStringList{"rossz", "kész", "rossz2"} << false << QList<bool>{false};
    QTest::newRow("a new game: no mark") << QStringList{"rossz", "kész", "új"} << false << QList<bool>{false};
    QTest::newRow("a right answer after it") << QStringList{"rossz", "kész", "jó", "kész"} << false
                                             << QList<bool>{false, true};
    QTest::newRow("Kész again changes nothing") << QStringList{"rossz", "kész", "kész"} << true << QList<bool>{false};
}

void tst_jatek::rossz_jeloles()
{
    QFETCH(QStringList, lépések);
    QFETCH(bool, jelölve);
    QFETCH(QList<bool>, ítéletek);

    Próba p;
    Jatek &j = p.játék;
    QList<bool> hallott;
    QObject::connect(&j, &Jatek::ellenorizve, [&](bool jó) { hallott << jó; });
    QSignalSpy sor(&j, &Jatek::sor_valtozott);
    for (const QString &lépés : lépések) {
        if (lépés == "jó" || lépés == "rossz") {
            QVERIFY(j.ledob(p.rés(), p.csempe(lépés == "jó")));
        } else if (lépés == "rossz2") {
            int másik = -1;
            for (int i = 0; i < j.csempék_száma() && másik < 0; ++i) {
                if (i != j.résben() && j.csempe_szövege(i) != p.válasz())
                    másik = i;
            }
            QVERIFY(j.ledob(p.rés(), másik));
        } else if (lépés == "kész") {
            const bool előtte = j.rés_hibás();
            sor.clear();
            j.ellenőriz();
            // The window redraws the row when the mark appears.
            if (j.rés_hibás() && !előtte)
                QCOMPARE(sor.size(), 1);
        } else if (lépés == "katt") {
            j.feladatra_kattint(p.rés());
        } else {
            j.új_feladat();
        }
    }
    QCOMPARE(j.rés_hibás(), jelölve);
    QCOMPARE(hallott, ítéletek);
}

void tst_jatek::helyes_valasz_gratulacioval()
{
    // The check only enters the congratulating state: nothing else happens
    // until the congratulation has closed, and the row cannot be touched or
    // judged again meanwhile.
    Próba p(true, true);
    const QString régi = p.játék.feladvány().helyes;
    p.játék.ledob(p.rés(), p.csempe(true));
    p.játék.ellenőriz();
    QCOMPARE(p.napló, QStringList{QStringLiteral("gratuláció 0")});
    QVERIFY(p.játék.gratulál());
    QVERIFY(!p.játék.ellenőrizhető());
    QVERIFY(!p.játék.automatikus_kész().isActive());
    p.játék.ellenőriz();
    p.játék.tick();
    QVERIFY(!p.játék.ledob(p.rés(), p.csempe(false)));
    p.játék.feladatra_kattint(p.rés());
    p.játék.új_feladat();
    QCOMPARE(p.napló.size(), 1);
    QCOMPARE(p.játék.feladvány().helyes, régi);
    QCOMPARE(p.játék.megoldva(), 0);

    // Closed: the new task, then the statistics line with the counter grown.
    p.játék.gratuláció_vége();
    QVERIFY(!p.játék.gratulál());
    QCOMPARE(p.napló.size(), 3);
    QCOMPARE(p.napló[1], QStringLiteral("feladat"));
    QVERIFY(p.napló[2].startsWith(QStringLiteral("statisztika Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: ")));
    // A second close, or one without a congratulation, changes nothing.
    p.játék.gratuláció_vége();
    QCOMPARE(p.napló.size(), 3);
    QCOMPARE(p.játék.megoldva(), 1);

    // A wrong answer with congratulations on: none.
    Próba rossz(false, true);
    rossz.játék.ledob(rossz.rés(), rossz.csempe(false));
    rossz.játék.ellenőriz();
    QVERIFY(!rossz.játék.gratulál());
    QCOMPARE(rossz.napló.size(), 1);
    QVERIFY(rossz.napló[0].startsWith(QStringLiteral("statisztika Megoldva: 0    Hiba: 1")));

    // Off: no congratulation, the rest at once.
    Próba nélküle;
    nélküle.játék.ledob(nélküle.rés(), nélküle.csempe(true));
    nélküle.játék.ellenőriz();
    QVERIFY(!nélküle.játék.gratulál());
    QCOMPARE(nélküle.napló.size(), 2);
    QCOMPARE(nélküle.napló[0], QStringLiteral("feladat"));
}

// The model's own timer: armed for half a second by a drop, again by the
// next drop, stopped by whatever ends the pending check; driven here by
// calling its tick, as the timer would.
void tst_jatek::automatikus_kesz_idozitoje()
{
    Próba p(true);
    const QTimer &óra = p.játék.automatikus_kész();
    QVERIFY(!óra.isActive());
    QVERIFY(óra.isSingleShot());
    QCOMPARE(óra.interval(), 500);
    p.játék.ledob(p.rés(), p.csempe(false));
    QVERIFY(óra.isActive());
    p.játék.feladatra_kattint(p.rés());
    QVERIFY(!óra.isActive());
    p.játék.ledob(p.rés(), p.csempe(false));
    QVERIFY(óra.isActive());
    p.játék.másik_ablak(true);
    p.játék.tick();
    QVERIFY2(óra.isActive(), "waits another round behind the open window");
    QCOMPARE(p.játék.hibák(), 0);
    p.játék.másik_ablak(false);
    p.játék.tick();
    QVERIFY(!óra.isActive());
    QCOMPARE(p.játék.hibák(), 1);

    // Off: a drop arms nothing.
    Próba ki(false);
    ki.játék.ledob(ki.rés(), ki.csempe(false));
    QVERIFY(!ki.játék.automatikus_kész().isActive());
}

void tst_jatek::statisztika_idovel()
{
    Próba p;
    Jatek &j = p.játék;
    QSignalSpy sor(&j, &Jatek::statisztika_valtozott);
    p.most = j.kezdés().addSecs(42);
    j.ledob(p.rés(), p.csempe(true));
    j.ellenőriz();
    QCOMPARE(sor.last().first().toString(), QStringLiteral("Megoldva: 1    Hiba: 0  Egy feladatra jutó idő: 0:00:42"));

    p.most = j.kezdés().addSecs(180);
    j.ledob(p.rés(), p.csempe(false));
    j.ellenőriz();
    // A mistake refreshes the line too, with the average of the solved ones.
    QCOMPARE(sor.last().first().toString(), QStringLiteral("Megoldva: 1    Hiba: 1  Egy feladatra jutó idő: 0:03:00"));
    j.ledob(p.rés(), p.csempe(true));
    j.ellenőriz();
    QCOMPARE(sor.last().first().toString(), QStringLiteral("Megoldva: 2    Hiba: 1  Egy feladatra jutó idő: 0:01:30"));
    QCOMPARE(sor.size(), 3);

    // Nothing else refreshes it: drops, clicks and new games leave it standing.
    j.ledob(p.rés(), p.csempe(false));
    j.feladatra_kattint(p.rés());
    j.új_feladat();
    QCOMPARE(sor.size(), 3);
}

void tst_jatek::uj_jatek_a_szamlalokat_nem_bantja()
{
    Próba p;
    Jatek &j = p.játék;
    j.ledob(p.rés(), p.csempe(false));
    j.ellenőriz();
    const QDateTime kezdés = j.kezdés();
    p.most = p.most.addSecs(60);
    j.ledob(p.rés(), p.csempe(true));
    j.új_feladat();
    QCOMPARE(j.megoldva(), 0);
    QCOMPARE(j.hibák(), 1);
    QCOMPARE(j.kezdés(), kezdés);
    QCOMPARE(j.résben(), -1);
    QVERIFY(!j.ellenőrizhető());
}

void tst_jatek::szamlalo_a_hataron()
{
    constexpr qint32 legtöbb = std::numeric_limits<qint32>::max();
    QCOMPARE(Jatek::növel(0), 1);
    QCOMPARE(Jatek::növel(legtöbb - 1), legtöbb);
    QCOMPARE(Jatek::növel(legtöbb), legtöbb);
}

QTEST_GUILESS_MAIN(tst_jatek)
#include "tst_jatek.moc"
