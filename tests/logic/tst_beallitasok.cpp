// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in force without a dialog: the fresh values, load and save of
// every key, OK, "Mégsem" and a close through the title bar, fallbacks for
// missing and foreign values, another program name, and a broken store.
#include "tst_beallitasok.h"
#include "jog_visszaallito.h"
#include "tarfajl_seged.h"

#include "beallitas_kezelo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

Beállítás beállítás(const QString &kulcs)
{
    for (const BeállításSor &sor : beállítás_tábla()) {
        if (sor.kulcs == kulcs)
            return sor.melyik;
    }
    qFatal("unknown key");
}

// Every setting's stored encoding, by key.
QMap<QString, int> állapot(const Beállítások &b)
{
    QMap<QString, int> á;
    for (const BeállításSor &sor : beállítás_tábla())
        á.insert(sor.kulcs, b.index(sor.melyik));
    return á;
}

// What the game reads of one setting, as a whole number.
int olvasott(const Beállítások &b, Beállítás melyik)
{
    switch (melyik) {
    case Beállítás::játéktípus: return int(b.játéktípus());
    case Beállítás::gyakorlás: return b.egy_tábla() ? 0 : 1;
    case Beállítás::művelet: return int(b.művelet());
    case Beállítás::tábla: return b.tábla();
    case Beállítás::maximum: return b.maximum();
    case Beállítás::válaszszám: return b.válaszszám();
    case Beállítás::gratuláció: return b.gratuláció() ? 1 : 0;
    case Beállítás::autokész: return b.automatikus_kész() ? 1 : 0;
    }
    return -1;
}

// A valid value of every key other than the fresh one.
const QMap<QString, int> más_értékek{{"tip", 2}, {"optsztabla", 0}, {"optmuv", 1}, {"kivalsztabla", 3},
                                     {"max", 17}, {"valaszszam", 0}, {"gratula", 0}, {"autokesz", 1}};

void mindet_átállít(BeallitasKezelo &k)
{
    for (auto it = más_értékek.cbegin(); it != más_értékek.cend(); ++it)
        QVERIFY(k.módosít(beállítás(it.key()), it.value()));
}

using Állapot = QMap<QString, int>;

enum class Hiba { OlvashatatlanFájl, ÍrásvédettMappa, MappaAFájlHelyén };

}  // namespace

Q_DECLARE_METATYPE(Hiba)

void tst_beallitasok::init()
{
    QDir(QFileInfo(tárfájl()).absolutePath()).removeRecursively();
}

void tst_beallitasok::elso_inditas_ures_tarral()
{
    BeallitasKezelo k{BeállításTár()};
    const Beállítások b = k.érvényes();
    const QMap<QString, int> friss{{"tip", 0}, {"optsztabla", 1}, {"optmuv", 0}, {"kivalsztabla", 8},
                                   {"max", 7}, {"valaszszam", 4}, {"gratula", 1}, {"autokesz", 0}};
    QCOMPARE(állapot(b), friss);
    QVERIFY(b == Beállítások());

    // What the game sees: result missing, random practice, multiplication,
    // table 9, factors up to 10, six tiles, congratulations, no auto check.
    QCOMPARE(b.játéktípus(), Beállítások::Játéktípus::eredmény);
    QVERIFY(!b.egy_tábla());
    QCOMPARE(b.művelet(), Beállítások::Művelet::szorzás);
    QCOMPARE(b.tábla(), 9);
    QCOMPARE(b.maximum(), 10);
    QCOMPARE(b.válaszszám(), 6);
    QVERIFY(b.gratuláció());
    QVERIFY(!b.automatikus_kész());

    // Reading writes nothing, and a value out of an entry's range is refused.
    QVERIFY(!QFile::exists(tárfájl()));
    QVERIFY(!k.módosít(Beállítás::maximum, 18));
    QVERIFY(!k.módosít(Beállítás::gratuláció, 2));
    QVERIFY(!k.módosít(Beállítás::játéktípus, -1));
    QCOMPARE(állapot(k.érvényes()), friss);
}

void tst_beallitasok::mentes_es_visszatoltes_data()
{
    QTest::addColumn<QString>("kulcs");
    QTest::addColumn<int>("előző");
    QTest::addColumn<int>("új");
    QTest::addColumn<QString>("tárolt");
    QTest::addColumn<int>("olvasott");  // what the game reads after a restart

    QTest::newRow("tip: Vegyes") << "tip" << 0 << 2 << "2" << 2;
    QTest::newRow("tip: Tag hiányzik") << "tip" << 2 << 1 << "1" << 1;
    QTest::newRow("tip: Az eredmény hiányzik") << "tip" << 2 << 0 << "0" << 0;
    QTest::newRow("optsztabla: egy tábla") << "optsztabla" << 1 << 0 << "0" << 0;
    QTest::newRow("optsztabla: véletlen") << "optsztabla" << 0 << 1 << "1" << 1;
    QTest::newRow("optmuv: Osztás") << "optmuv" << 0 << 1 << "1" << 1;
    QTest::newRow("optmuv: Mindkét művelet") << "optmuv" << 0 << 2 << "2" << 2;
    QTest::newRow("optmuv: Szorzás") << "optmuv" << 2 << 0 << "0" << 0;
    QTest::newRow("kivalsztabla: 1") << "kivalsztabla" << 8 << 0 << "0" << 1;
    QTest::newRow("kivalsztabla: 5") << "kivalsztabla" << 8 << 4 << "4" << 5;
    QTest::newRow("kivalsztabla: 9") << "kivalsztabla" << 0 << 8 << "8" << 9;
    QTest::newRow("max: 20") << "max" << 7 << 17 << "17" << 20;
    QTest::newRow("max: 3") << "max" << 7 << 0 << "0" << 3;
    QTest::newRow("max: 10") << "max" << 0 << 7 << "7" << 10;
    QTest::newRow("valaszszam: 2") << "valaszszam" << 4 << 0 << "0" << 2;
    QTest::newRow("valaszszam: 6") << "valaszszam" << 0 << 4 << "4" << 6;
    QTest::newRow("gratula: ki") << "gratula" << 1 << 0 << "0" << 0;
    QTest::newRow("gratula: be") << "gratula" << 0 << 1 << "1" << 1;
    QTest::newRow("autokesz: be") << "autokesz" << 0 << 1 << "1" << 1;
    QTest::newRow("autokesz: ki") << "autokesz" << 1 << 0 << "0" << 0;
}

// Each value goes through OK and a restart. The earlier value is saved first,
// so a load that did nothing would show.
void tst_beallitasok::mentes_es_visszatoltes()
{
    QFETCH(QString, kulcs);
    QFETCH(int, előző);
    QFETCH(int, új);
    QFETCH(QString, tárolt);
    QFETCH(int, olvasott);
    const Beállítás melyik = beállítás(kulcs);

    {
        BeallitasKezelo k{BeállításTár()};
        QSignalSpy megerősítve(&k, &BeallitasKezelo::megerositve);
        k.módosít(melyik, előző);
        k.megerősít();
        k.módosít(melyik, új);
        k.megerősít();
        QCOMPARE(megerősítve.size(), 2);
    }

    const QMap<QString, QString> fájlban = ::tárolt(tárfájl());
    QCOMPARE(fájlban.value(kulcs), tárolt);
    QCOMPARE(fájlban.keys(), (QStringList{"autokesz", "gratula", "kivalsztabla", "max", "optmuv",
                                          "optsztabla", "tip", "valaszszam"}));

    BeallitasKezelo újra{BeállításTár()};
    const Beállítások b = újra.érvényes();
    QCOMPARE(b.index(melyik), új);
    QCOMPARE(::olvasott(b, melyik), olvasott);
    // The other keys come back as they were saved: the fresh values.
    for (const BeállításSor &más : beállítás_tábla()) {
        if (más.kulcs != kulcs)
            QVERIFY2(b.index(más.melyik) == más.friss, qPrintable(más.kulcs));
    }
}

void tst_beallitasok::ok_valtoztatas_nelkul()
{
    // All eight entries are written, changed or not, and a new task is asked for.
    BeallitasKezelo k{BeállításTár()};
    QSignalSpy megerősítve(&k, &BeallitasKezelo::megerositve);
    k.megerősít();
    QCOMPARE(megerősítve.size(), 1);
    QMap<QString, QString> várt;
    for (const BeállításSor &sor : beállítás_tábla())
        várt.insert(sor.kulcs, QString::number(sor.friss));
    QCOMPARE(tárolt(tárfájl()), várt);
}

void tst_beallitasok::megsem_data()
{
    QTest::addColumn<QByteArray>("fájl");  // empty: nothing stored
    QTest::addColumn<Állapot>("várt");

    // Option groups fall back to 0, 1, 0; lists and check boxes without an
    // entry fall back to what they hold, so the user's changes stay there.
    QMap<QString, int> semmi = más_értékek;
    semmi["tip"] = 0;
    semmi["optsztabla"] = 1;
    semmi["optmuv"] = 0;
    QTest::newRow("nothing stored") << QByteArray() << semmi;

    QMap<QString, int> néhány = semmi;
    néhány["max"] = 9;
    néhány["tip"] = 1;
    néhány["gratula"] = 1;
    QTest::newRow("some entries stored") << QByteArray("[opt]\nmax=9\ntip=1\ngratula=1\n") << néhány;
}

void tst_beallitasok::megsem()
{
    QFETCH(QByteArray, fájl);
    QFETCH(Állapot, várt);
    if (!fájl.isEmpty())
        fájlba(tárfájl(), fájl);

    BeallitasKezelo k{BeállításTár()};
    QSignalSpy megerősítve(&k, &BeallitasKezelo::megerositve);
    mindet_átállít(k);
    QCOMPARE(állapot(k.érvényes()), más_értékek);
    k.mégsem();
    QCOMPARE(állapot(k.érvényes()), várt);
    QCOMPARE(megerősítve.size(), 0);
    QCOMPARE(fájlból(tárfájl()), fájl);
}

// The title bar's close button throws the edits away: unlike "Mégsem", the
// next read starts from the fresh values, then the store.
void tst_beallitasok::cimsor_bezaras_elveti_a_szerkesztest()
{
    fájlba(tárfájl(), "[opt]\nmax=9\n");
    const QByteArray előtte = fájlból(tárfájl());
    BeallitasKezelo k{BeállításTár()};
    QSignalSpy megerősítve(&k, &BeallitasKezelo::megerositve);
    mindet_átállít(k);

    k.elvet();
    QMap<QString, int> várt;
    for (const BeállításSor &sor : beállítás_tábla())
        várt.insert(sor.kulcs, sor.friss);
    várt["max"] = 9;
    QCOMPARE(állapot(k.érvényes()), várt);
    QCOMPARE(megerősítve.size(), 0);
    QCOMPARE(fájlból(tárfájl()), előtte);

    // Loaded when read, not when closed: an OK of another copy in between counts.
    k.módosít(Beállítás::maximum, 0);
    k.elvet();
    fájlba(tárfájl(), "[opt]\nmax=12\n");
    QCOMPARE(k.érvényes().maximum(), 15);
}

void tst_beallitasok::masik_programnev_alatt()
{
    const QString saját = tárfájl();
    QCOMPARE(QFileInfo(saját).fileName(), QStringLiteral("tst_beallitasok.ini"));
    QCOMPARE(QFileInfo(saját).dir().dirName(), QStringLiteral("Zimzom"));
    BeállításTár().ment({{QStringLiteral("max"), QStringLiteral("17")}, {QStringLiteral("tip"), QStringLiteral("2")}});
    const QByteArray saját_tartalom = fájlból(saját);

    auto név = std::make_shared<QString>(QStringLiteral("szorzo"));
    BeallitasKezelo k{BeállításTár([név] { return *név; })};
    const QString másik = QFileInfo(saját).dir().filePath(QStringLiteral("szorzo.ini"));

    // Nothing stored under this name: the fresh values, not ours.
    QCOMPARE(k.érvényes().maximum(), 10);
    QCOMPARE(k.érvényes().játéktípus(), Beállítások::Játéktípus::eredmény);

    k.módosít(Beállítás::maximum, 2);
    k.megerősít();
    QCOMPARE(tárolt(másik).value("max"), QStringLiteral("2"));
    QCOMPARE(tárolt(másik).size(), 8);
    QCOMPARE(fájlból(saját), saját_tartalom);

    // Renamed while running: the next access goes under the new name.
    *név = QStringLiteral("szorzo2");
    k.megerősít();
    QCOMPARE(tárolt(QFileInfo(saját).dir().filePath(QStringLiteral("szorzo2.ini"))).size(), 8);

    // And under our own name, our own entries.
    BeallitasKezelo saját_kezelő{BeállításTár()};
    QCOMPARE(saját_kezelő.érvényes().maximum(), 20);
    QCOMPARE(saját_kezelő.érvényes().játéktípus(), Beállítások::Játéktípus::vegyes);
}

void tst_beallitasok::hibas_ertek_data()
{
    QTest::addColumn<QString>("kulcs");
    QTest::addColumn<QByteArray>("sorok");  // the [opt] section's lines
    QTest::addColumn<bool>("érvényes");
    QTest::addColumn<bool>("átállítva");   // loaded over changed values, not fresh ones

    for (const bool átállítva : {false, true}) {
        const char *mire = átállítva ? "átállítottra" : "frissre";
        for (auto it = más_értékek.cbegin(); it != más_értékek.cend(); ++it) {
            const QString &kulcs = it.key();
            const QByteArray k = kulcs.toLatin1();
            const QByteArray v = QByteArray::number(it.value());
            const int legnagyobb = beállítás_sor(beállítás(kulcs)).legnagyobb();
            const auto sor = [&](const char *eset, const QByteArray &nyers, bool érvényes = false) {
                QTest::addRow("%s: %s, %s", qPrintable(kulcs), eset, mire)
                    << kulcs << k + "=" + nyers << érvényes << átállítva;
            };
            sor("érvényes", v, true);
            sor("üres", "");
            sor("betűk", "abc");
            sor("negatív", "-" + v);
            sor("előjeles", "+" + v);
            sor("szóköz előtte", "\" " + v + "\"");
            sor("szóköz utána", "\"" + v + " \"");
            sor("újsor utána", v + "\\n");
            sor("lezáratlan idézőjel", "\"" + v);
            sor("vezető nulla", "0" + v);
            sor("tizedes", v + ".0");
            sor("kitevős", "1e2");
            sor("tizenhatos", "0x" + v);
            sor("tartomány fölött", QByteArray::number(legnagyobb + 1));
            sor("99", "99");
            sor("16 bites előjelesbe nem fér", "40000");
            sor("16 bitbe nem fér", QByteArray::number(65536 + it.value()));
            sor("nagyon hosszú", QByteArray(5000, '1'));
            sor("lista", v + "," + v);
            sor("érvénytelen változó", "@Invalid()");
            // Of a key given twice, the last one counts.
            sor("kétszer, utoljára rossz", v + "\n" + k + "=abc");
            sor("kétszer, utoljára jó", "abc\n" + k + "=" + v, true);
            QTest::addRow("%s: nagybetűs kulcs, %s", qPrintable(kulcs), mire)
                << kulcs << k.toUpper() + "=" + v << false << átállítva;
        }
    }
}

// A stored text that this program could not have written counts as absent,
// as does every key the file leaves out: an option group falls back to its
// fresh value, a list or a check box keeps what it holds. Loaded over changed
// values too, where falling back and keeping differ.
void tst_beallitasok::hibas_ertek()
{
    QFETCH(QString, kulcs);
    QFETCH(QByteArray, sorok);
    QFETCH(bool, érvényes);
    QFETCH(bool, átállítva);
    const QSet<QString> opciócsoportok{"tip", "optsztabla", "optmuv"};
    // A valid value of every key other than the fresh one and, where there
    // is one, other than the one stored.
    const QMap<QString, int> harmadik{{"tip", 1}, {"optsztabla", 0}, {"optmuv", 2}, {"kivalsztabla", 5},
                                      {"max", 2}, {"valaszszam", 2}, {"gratula", 0}, {"autokesz", 1}};

    const QMap<QString, int> friss = állapot(Beállítások());
    BeallitasKezelo k{BeállításTár()};
    QMap<QString, int> előtte = friss;
    if (átállítva) {
        for (auto it = harmadik.cbegin(); it != harmadik.cend(); ++it)
            QVERIFY(k.módosít(beállítás(it.key()), it.value()));
        előtte = állapot(k.érvényes());
    }

    fájlba(tárfájl(), "[opt]\n" + sorok + "\n");
    // Fresh: the first read loads the file. Changed: loaded again over them.
    if (átállítva)
        k.beállítás_betölt();

    QMap<QString, int> várt;
    for (auto it = előtte.cbegin(); it != előtte.cend(); ++it)
        várt.insert(it.key(), opciócsoportok.contains(it.key()) ? friss.value(it.key()) : it.value());
    if (érvényes)
        várt[kulcs] = más_értékek.value(kulcs);
    QCOMPARE(állapot(k.érvényes()), várt);
}

void tst_beallitasok::hibas_tar_data()
{
    QTest::addColumn<Hiba>("hiba");
    QTest::addColumn<bool>("olvasható");

    QTest::newRow("olvashatatlan fájl") << Hiba::OlvashatatlanFájl << false;
    QTest::newRow("írásvédett mappa") << Hiba::ÍrásvédettMappa << true;
    QTest::newRow("mappa a fájl helyén") << Hiba::MappaAFájlHelyén << false;
}

// A store that cannot be read or written: the program goes on, the settings
// in force keep what they hold, and what was stored stays stored.
void tst_beallitasok::hibas_tar()
{
    QFETCH(Hiba, hiba);
    QFETCH(bool, olvasható);

    QTemporaryDir ideiglenes;
    QVERIFY(ideiglenes.isValid());
    const QString mappa = ideiglenes.filePath(QStringLiteral("Zimzom"));
    const QString fájl = mappa + QStringLiteral("/szorzótábla.ini");
    const BeállításTár tár = BeállításTár::fájlban(fájl);

    {
        BeallitasKezelo első(tár);
        első.módosít(Beállítás::maximum, 17);
        első.módosít(Beállítás::játéktípus, 2);
        első.megerősít();
    }
    fájlba(fájl, fájlból(fájl) + "\n[egyeb]\nablak=12\n");
    BeallitasKezelo k(tár);
    QSignalSpy megerősítve(&k, &BeallitasKezelo::megerositve);
    QCOMPARE(k.érvényes().maximum(), 20);
    const QMap<QString, int> tárolt_állapot = állapot(k.érvényes());

    QByteArray előtte = fájlból(fájl);
    JogVisszaállító visszaállító;
    switch (hiba) {
    case Hiba::OlvashatatlanFájl: {
        visszaállító.megjegyez(fájl);
        QVERIFY(QFile::setPermissions(fájl, QFileDevice::WriteOwner));
        QFile próba(fájl);
        if (próba.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user (root)");
        break;
    }
    case Hiba::ÍrásvédettMappa:
        if (!visszaállító.írásvédetté_tesz(mappa))
            QSKIP("folder permissions do not bind this user (root)");
        break;
    case Hiba::MappaAFájlHelyén:
        QVERIFY(QFile::remove(fájl));
        QVERIFY(QDir().mkpath(fájl));
        előtte.clear();
        break;
    }

    // "Mégsem": reloads when it can, otherwise keeps the user's edits.
    k.módosít(Beállítás::maximum, 3);
    k.módosít(Beállítás::autokész, 1);
    const QMap<QString, int> szerkesztett = állapot(k.érvényes());
    k.mégsem();
    QCOMPARE(állapot(k.érvényes()), olvasható ? tárolt_állapot : szerkesztett);

    // OK: nothing is written, the game is still told, the values stay.
    k.módosít(Beállítás::maximum, 5);
    const QMap<QString, int> ok_előtt = állapot(k.érvényes());
    k.megerősít();
    QCOMPARE(megerősítve.size(), 1);
    QCOMPARE(állapot(k.érvényes()), ok_előtt);
    QVERIFY(!k.beállítás_ment());

    // Loaded now: the stored values, or the fresh ones.
    {
        BeallitasKezelo új(tár);
        QCOMPARE(állapot(új.érvényes()), olvasható ? tárolt_állapot : állapot(Beállítások()));
    }

    visszaállító = {};
    if (hiba == Hiba::OlvashatatlanFájl)
        QFile::setPermissions(fájl, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (hiba == Hiba::ÍrásvédettMappa)
        QFile::setPermissions(mappa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(fájlból(fájl), előtte);
    if (hiba != Hiba::MappaAFájlHelyén) {
        QVERIFY(előtte.contains("ablak=12"));
        QVERIFY(előtte.contains("max="));
    }

    // Once the store is sound again, what was stored before comes back: the
    // failed saves were not kept anywhere to turn up later.
    if (hiba == Hiba::OlvashatatlanFájl || hiba == Hiba::ÍrásvédettMappa) {
        BeallitasKezelo utána(tár);
        QCOMPARE(állapot(utána.érvényes()), tárolt_állapot);
        QCOMPARE(fájlból(fájl), előtte);
    }
}

QTEST_GUILESS_MAIN(tst_beallitasok)
