// SPDX-License-Identifier: GPL-3.0-or-later
// The practice run with its answer history and the repetition of missed
// facts: every check becomes one row with what was asked, given and how; a
// missed fact is the third task after it when the option is on, and the
// tasks are the generator's own when it is off; the next day's run brings
// back what the previous day left missed.
#include "jatek.h"
#include "mag_veletlen.h"
#include "valasz_naplo.h"
#include "valaszok.h"
#include "veletlen.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

struct Próba
{
    Beállítások beállítások;
    QDateTime most = QDateTime(QDate(2026, 12, 12), QTime(9, 0), Qt::UTC);
    bool ismétlés = true;
    std::shared_ptr<ValaszNaplo> napló;
    Jatek játék;

    Próba(const QString &út, unsigned mag)
        : napló(std::make_shared<ValaszNaplo>(út))
        , játék({[this] { return most; }, std::make_shared<MagVéletlen>(mag), [this] { return beállítások; },
                 napló, [this] { return ismétlés; }})
    {
        beállítások.index_beállít(Beállítás::gratuláció, 0);
        játék.indul();
        játék.új_feladat();
    }

    int csempe(bool helyes) const
    {
        const QString válasz = játék.feladvány().elem(játék.feladvány().hiányzó);
        for (int i = 0; i < játék.csempék_száma(); ++i) {
            if ((játék.csempe_szövege(i) == válasz) == helyes && i != játék.résben())
                return i;
        }
        return -1;
    }
    // Answers the task: first a wrong tile if `hibázik`, then the right one.
    Tény válaszol(bool hibázik, Elhelyezés mód = Elhelyezés::húzás)
    {
        const Tény t = játék.tény();
        if (hibázik) {
            játék.ledob(játék.feladvány().hiányzó, csempe(false), mód);
            játék.ellenőriz();
        }
        játék.ledob(játék.feladvány().hiányzó, csempe(true), mód);
        játék.ellenőriz();
        return t;
    }
};

}  // namespace

class tst_jatek_naplo : public QObject
{
    Q_OBJECT

private slots:
    void minden_ellenorzes_egy_sor();
    void kihagyott_harmadikkent_jon();
    void kikapcsolva_a_generatore();
    void masnap_visszahozza();

private:
    QTemporaryDir m_mappa;
};

void tst_jatek_naplo::minden_ellenorzes_egy_sor()
{
    const QString út = m_mappa.filePath(QStringLiteral("sorok.sqlite"));
    Próba p(út, 1);
    const Feladvány f = p.játék.feladvány();
    p.most = p.most.addMSecs(2500);
    p.játék.ledob(f.hiányzó, p.csempe(false), Elhelyezés::billentyű);
    const QString rossz = p.játék.rés_tag();
    p.játék.ellenőriz();
    p.most = p.most.addSecs(3);
    p.játék.ledob(f.hiányzó, p.csempe(true), Elhelyezés::akadálymentes);
    p.játék.ellenőriz();
    // A check that cannot happen (nothing in the gap) writes nothing.
    p.játék.ellenőriz();

    const QVector<Válasz> sorok = p.napló->sorok();
    QCOMPARE(sorok.size(), 2);
    const Tény tény{f.szorzás, f.szorzandó, f.szorzó};
    QCOMPARE(sorok[0].tény, tény);
    QCOMPARE(sorok[0].hiányzó, int(f.hiányzó));
    QCOMPARE(sorok[0].adott, rossz.toInt());
    QVERIFY(!sorok[0].jó);
    QVERIFY(sorok[0].első);
    QCOMPARE(sorok[0].másodperc, 2.5);
    QCOMPARE(sorok[0].mód, Elhelyezés::billentyű);
    QCOMPARE(sorok[0].mikor, QDateTime(QDate(2026, 12, 12), QTime(9, 0, 2, 500), Qt::UTC));
    QCOMPARE(sorok[1].tény, tény);
    QCOMPARE(sorok[1].adott, f.elem(f.hiányzó).toInt());
    QVERIFY(sorok[1].jó);
    QVERIFY(!sorok[1].első);
    QCOMPARE(sorok[1].másodperc, 5.5);
    QCOMPARE(sorok[1].mód, Elhelyezés::akadálymentes);
    // The next task's first check is a first try again.
    p.válaszol(false);
    QVERIFY(p.napló->sorok().last().első);
}

void tst_jatek_naplo::kihagyott_harmadikkent_jon()
{
    Próba p(m_mappa.filePath(QStringLiteral("harmadik.sqlite")), 7);
    QVector<Tény> tények;
    for (int t = 0; t < 20; ++t) {
        tények << p.játék.tény();
        p.válaszol(t == 2);
    }
    QCOMPARE(tények[5], tények[2]);
    QCOMPARE(tények[15], tények[2]);
    QCOMPARE(p.játék.ismétlő().feladat(), 20);
}

void tst_jatek_naplo::kikapcsolva_a_generatore()
{
    // The same seed through the generator and the tiles by hand.
    const unsigned mag = 11;
    MagVéletlen kézi(mag);
    Beállítások b;
    b.index_beállít(Beállítás::művelet, 2);
    b.index_beállít(Beállítás::játéktípus, 2);
    Próba p(m_mappa.filePath(QStringLiteral("ki.sqlite")), mag);
    p.ismétlés = false;
    p.beállítások.index_beállít(Beállítás::művelet, 2);
    p.beállítások.index_beállít(Beállítás::játéktípus, 2);
    p.játék.új_feladat();  // from the settings above
    const Feladvány első = feladatot_készít(Beállítások(), kézi);
    válaszokat_készít(első.elem(első.hiányzó).toInt(), 6, kézi);
    for (int t = 0; t < 60; ++t) {
        const Feladvány várt = feladatot_készít(b, kézi);
        const Válaszsor csempék = válaszokat_készít(várt.elem(várt.hiányzó).toInt(), 6, kézi);
        QCOMPARE(p.játék.feladvány().helyes, várt.helyes);
        QCOMPARE(p.játék.feladvány().hiányzó, várt.hiányzó);
        QCOMPARE(p.játék.helyes_csempe(), csempék.helyes_index);
        p.válaszol(t % 2 == 0);
    }
}

void tst_jatek_naplo::masnap_visszahozza()
{
    const QString út = m_mappa.filePath(QStringLiteral("masnap.sqlite"));
    Tény kihagyott;
    {
        Próba tegnap(út, 3);
        kihagyott = tegnap.válaszol(true);
    }
    Próba ma(út, 5);
    ma.most = ma.most.addDays(1);
    QVector<Tény> tények;
    for (int t = 0; t < 4; ++t) {
        tények << ma.játék.tény();
        ma.válaszol(false);
    }
    // The first task comes before the history is read; the second brings
    // yesterday's miss back (unless the first happened to be it).
    QVERIFY(tények[0] == kihagyott || tények[1] == kihagyott);
    QCOMPARE(ma.napló->sorok().size(), 2 + 4);
}

QTEST_GUILESS_MAIN(tst_jatek_naplo)
#include "tst_jatek_naplo.moc"
