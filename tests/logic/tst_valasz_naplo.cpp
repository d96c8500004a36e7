// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history on real files: one row per answer with every column, a
// file made only by the first write, two trainers writing the same file, and
// each way the file can fail (read-only, a folder in its place, damaged,
// locked by another writer, full, a newer schema): one sentence, once, play
// goes on, and no row already written is lost.
#include "valasz_naplo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

Válasz válasz(int perc, bool jó = true, Tény tény = {true, 7, 8})
{
    Válasz v;
    v.mikor = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC).addSecs(60 * perc);
    v.tény = tény;
    v.hiányzó = 4;
    v.adott = jó ? tény.szorzandó * tény.szorzó : 55;
    v.jó = jó;
    v.első = true;
    v.másodperc = 2.5;
    v.mód = Elhelyezés::billentyű;
    return v;
}

// A connection of the test's own, as a teacher's tool would open the file.
class Kívülről
{
public:
    explicit Kívülről(const QString &útvonal)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), név);
        db.setDatabaseName(útvonal);
        db.open();
    }
    ~Kívülről()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(név, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(név);
    }
    QVariant érték(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(név, false));
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    bool futtat(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(név, false));
        return q.exec(sql);
    }

private:
    inline static const QString név = QStringLiteral("kívülről");
};

}  // namespace

class tst_valasz_naplo : public QObject
{
    Q_OBJECT

private slots:
    void egy_sor_valaszonkent();
    void ket_gyakorlo_egy_fajlban();
    void gondok_data();
    void gondok();
    void torles();
    void kep_a_sorokbol();

private:
    QTemporaryDir m_mappa;
};

void tst_valasz_naplo::egy_sor_valaszonkent()
{
    const QString út = m_mappa.filePath(QStringLiteral("egy/naplo.sqlite"));
    {
        ValaszNaplo napló(út);
        // Nothing is opened or made before the first answer.
        QVERIFY(!QFileInfo::exists(út));
        QVERIFY(!napló.nyitva());
        QVERIFY(napló.ír(válasz(0, false)));
        Válasz második = válasz(1);
        második.első = false;
        második.mód = Elhelyezés::akadálymentes;
        QVERIFY(napló.ír(második));
        QVERIFY(napló.ír(válasz(2, true, {false, 6, 9})));
        const QVector<Válasz> sorok = napló.sorok();
        QCOMPARE(sorok.size(), 3);
        QCOMPARE(sorok[0].mikor, válasz(0).mikor);
        QCOMPARE(sorok[0].adott, 55);
        QVERIFY(!sorok[0].jó);
        QVERIFY(!sorok[1].első);
        QCOMPARE(sorok[1].mód, Elhelyezés::akadálymentes);
        QCOMPARE(sorok[2].tény, (Tény{false, 6, 9}));
        QCOMPARE(sorok[2].másodperc, 2.5);
        QVERIFY(napló.mondatok().isEmpty());
    }
    // What the sqlite3 tool sees.
    Kívülről k(út);
    QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), 3);
    QCOMPARE(k.érték(QStringLiteral("PRAGMA user_version")).toInt(), ValaszNaplo::séma_változat);
    QCOMPARE(k.érték(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(k.érték(QStringLiteral("SELECT mikor || ' ' || muvelet || ' ' || szorzando || ' ' || szorzo || ' ' || "
                                    "hianyzo || ' ' || adott || ' ' || jo || ' ' || elso || ' ' || mod FROM valasz "
                                    "ORDER BY mikor LIMIT 1"))
                 .toString(),
             QStringLiteral("2026-12-13T09:00:00.000Z szorzás 7 8 4 55 0 1 billentyű"));
    QCOMPARE(k.érték(QStringLiteral("SELECT count(DISTINCT azonosito) FROM valasz")).toInt(), 3);
    QCOMPARE(k.érték(QStringLiteral("SELECT count(DISTINCT gep) FROM valasz")).toInt(), 1);
    QCOMPARE(k.érték(QStringLiteral("SELECT length(azonosito) FROM valasz LIMIT 1")).toInt(), 36);
}

void tst_valasz_naplo::ket_gyakorlo_egy_fajlban()
{
    const QString út = m_mappa.filePath(QStringLiteral("ketto/naplo.sqlite"));
    ValaszNaplo egyik(út), másik(út);
    for (int i = 0; i < 40; ++i) {
        QVERIFY(egyik.ír(válasz(2 * i)));
        QVERIFY(másik.ír(válasz(2 * i + 1, false)));
    }
    QCOMPARE(egyik.sorok().size(), 80);
    QCOMPARE(másik.kép(QDate(2026, 12, 13)).mind.hibák, 40);
    QVERIFY(egyik.mondatok().isEmpty() && másik.mondatok().isEmpty());
}

void tst_valasz_naplo::gondok_data()
{
    QTest::addColumn<NaplóGond>("gond");
    QTest::newRow("read-only file") << NaplóGond::írásvédett;
    QTest::newRow("a folder in its place") << NaplóGond::nem_nyitható;
    QTest::newRow("damaged file") << NaplóGond::sérült;
    QTest::newRow("locked by another writer") << NaplóGond::foglalt;
    QTest::newRow("the disk fills") << NaplóGond::megtelt;
    QTest::newRow("a newer schema") << NaplóGond::újabb_séma;
}

void tst_valasz_naplo::gondok()
{
    QFETCH(NaplóGond, gond);
    const QString mappa = m_mappa.filePath(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(mappa));
    const QString út = mappa + QStringLiteral("/naplo.sqlite");

    // Rows from before, where there can be any.
    int előbb = 0;
    if (gond != NaplóGond::nem_nyitható && gond != NaplóGond::sérült && gond != NaplóGond::újabb_séma) {
        ValaszNaplo régi(út);
        for (; előbb < 3; ++előbb)
            QVERIFY(régi.ír(válasz(előbb)));
    }

    QByteArray rossz_tartalom;
    std::unique_ptr<Kívülről> zároló;
    switch (gond) {
    case NaplóGond::írásvédett:
        QVERIFY(QFile::setPermissions(út, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (QFileInfo(út).isWritable())
            QSKIP("file permissions do not bind this user");
        break;
    case NaplóGond::nem_nyitható:
        QVERIFY(QDir().mkpath(út));
        break;
    case NaplóGond::sérült: {
        rossz_tartalom = QByteArray("Ez nem adatbázis, hanem egy elrontott fájl.\n").repeated(200);
        QFile f(út);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rossz_tartalom);
        break;
    }
    case NaplóGond::foglalt:
        zároló = std::make_unique<Kívülről>(út);
        QVERIFY(zároló->futtat(QStringLiteral("BEGIN IMMEDIATE")));
        break;
    case NaplóGond::újabb_séma: {
        Kívülről k(út);
        QVERIFY(k.futtat(QStringLiteral("CREATE TABLE valasz (azonosito TEXT, ujdonsag TEXT)")));
        QVERIFY(k.futtat(QStringLiteral("INSERT INTO valasz VALUES ('a', 'b')")));
        QVERIFY(k.futtat(QStringLiteral("PRAGMA user_version=%1").arg(ValaszNaplo::séma_változat + 1)));
        break;
    }
    default:
        break;
    }

    ValaszNaplo napló(út);
    napló.várakozás_beállít(100);
    QSignalSpy mondatok(&napló, &ValaszNaplo::gond_van);
    int írva = 0;
    if (gond == NaplóGond::megtelt) {
        // The file may grow by no page: the first write that needs one fails
        // as on a full disk.
        {
            Kívülről k(út);
            napló.lapkorlát_beállít(k.érték(QStringLiteral("PRAGMA page_count")).toInt());
        }
        while (írva < 2000 && napló.ír(válasz(10 + írva)))
            ++írva;
        QVERIFY(írva < 2000);
    } else {
        // A damaged file is set aside and the answer goes into a new one.
        QCOMPARE(napló.ír(válasz(10)), gond == NaplóGond::sérült);
    }
    // Play goes on: more answers, no second sentence.
    napló.ír(válasz(11));
    napló.ír(válasz(12));
    if (gond != NaplóGond::sérült) {
        QCOMPARE(mondatok.size(), 1);
        QCOMPARE(mondatok.at(0).at(0).toString(), ValaszNaplo::mondat(gond));
        QVERIFY(napló.várakozó() >= 3);
    }

    switch (gond) {
    case NaplóGond::sérült: {
        // Kept aside byte for byte, and a new history took the answers.
        QCOMPARE(mondatok.size(), 1);
        QVERIFY(!napló.félretéve().isEmpty());
        QCOMPARE(mondatok.at(0).at(0).toString(), ValaszNaplo::mondat(gond, napló.félretéve()));
        QVERIFY(mondatok.at(0).at(0).toString().contains(QFileInfo(napló.félretéve()).fileName()));
        QFile f(napló.félretéve());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), rossz_tartalom);
        QCOMPARE(napló.várakozó(), 0);
        Kívülről k(út);
        QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), 3);
        break;
    }
    case NaplóGond::foglalt: {
        // Once the other trainer lets go, the waiting rows follow.
        QVERIFY(zároló->futtat(QStringLiteral("COMMIT")));
        QVERIFY(napló.ír(válasz(13)));
        QCOMPARE(napló.várakozó(), 0);
        QCOMPARE(zároló->érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), előbb + 4);
        break;
    }
    case NaplóGond::újabb_séma: {
        Kívülről k(út);
        QCOMPARE(k.érték(QStringLiteral("PRAGMA user_version")).toInt(), ValaszNaplo::séma_változat + 1);
        QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), 1);
        QCOMPARE(k.érték(QStringLiteral("SELECT ujdonsag FROM valasz")).toString(), QStringLiteral("b"));
        break;
    }
    case NaplóGond::megtelt: {
        Kívülről k(út);
        QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), előbb + írva);
        // Room again: the waiting rows go in with the next answer.
        napló.lapkorlát_beállít(0);
        QVERIFY(napló.ír(válasz(13)));
        QCOMPARE(napló.várakozó(), 0);
        QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), előbb + írva + 4);
        break;
    }
    default: {
        // The rows written before are all still there.
        if (előbb > 0) {
            Kívülről k(út);
            QCOMPARE(k.érték(QStringLiteral("SELECT count(*) FROM valasz")).toInt(), előbb);
        }
    }
    }
    // What the map shows counts the waiting answers too.
    QVERIFY(napló.kép(QDate(2026, 12, 13)).mind.feladatok >= (gond == NaplóGond::sérült ? 3 : előbb + 3));
}

void tst_valasz_naplo::torles()
{
    const QString út = m_mappa.filePath(QStringLiteral("torles/naplo.sqlite"));
    ValaszNaplo napló(út);
    QVERIFY(napló.ír(válasz(0)));
    QVERIFY(napló.ír(válasz(1, false)));
    QVERIFY(napló.töröl());
    QVERIFY(napló.sorok().isEmpty());
    QCOMPARE(napló.kép(QDate(2026, 12, 13)).tábla.állapot({true, 7, 8}), TényÁllapot::új);
    QVERIFY(napló.ír(válasz(2)));
    QCOMPARE(napló.sorok().size(), 1);
}

// The map reads the rows its own quick way; it must say of every fact what
// the rows say one by one. A seeded history over three days across the
// change to summer time (the test runs in central European time): a few
// facts, a third of the checks wrong, retries.
void tst_valasz_naplo::kep_a_sorokbol()
{
    const QString út = m_mappa.filePath(QStringLiteral("kep/naplo.sqlite"));
    ValaszNaplo napló(út);
    std::mt19937 gép(20261213);
    const QDateTime kezdet(QDate(2026, 3, 28), QTime(7, 30), Qt::UTC);
    bool előző_rossz = false;
    Tény előző;
    for (int i = 0; i < 400; ++i) {
        Válasz v;
        v.mikor = kezdet.addSecs(i * 600 + int(gép() % 60));
        v.tény = előző_rossz ? előző : Tény{gép() % 2 == 0, 1 + int(gép() % 3), 7 + int(gép() % 2)};
        v.első = !előző_rossz;
        v.jó = gép() % 3 != 0;
        előző_rossz = !v.jó;
        előző = v.tény;
        QVERIFY(napló.ír(v));
    }
    TényTábla soronként;
    for (const Válasz &v : napló.sorok())
        soronként.hozzáad(v);
    const QDate ma(2026, 3, 30);
    const NaplóKép kép = napló.kép(ma);
    QCOMPARE(kép.tábla.tények().size(), soronként.tények().size());
    QSet<TényÁllapot> állapotok;
    for (auto it = soronként.tények().cbegin(); it != soronként.tények().cend(); ++it) {
        const TényÖsszesítés a = it.value(), b = kép.tábla.összesítés(it.key());
        QCOMPARE(b.állapot, a.állapot);
        QCOMPARE(b.kérdezve, a.kérdezve);
        QCOMPARE(b.elsőre_jó, a.elsőre_jó);
        QCOMPARE(b.hibák, a.hibák);
        QCOMPARE(b.utoljára, a.utoljára);
        QCOMPARE(b.utolsó_jó, a.utolsó_jó);
        QCOMPARE(b.első_jó_nap, a.első_jó_nap);
        állapotok.insert(a.állapot);
    }
    QVERIFY(állapotok.size() >= 2);
    Számok mind, máma;
    for (const Válasz &v : napló.sorok()) {
        mind.hozzáad(v);
        if (v.mikor.toLocalTime().date() == ma)
            máma.hozzáad(v);
    }
    QCOMPARE(kép.mind.feladatok, mind.feladatok);
    QCOMPARE(kép.mind.hibák, mind.hibák);
    QCOMPARE(kép.ma.feladatok, máma.feladatok);
    QCOMPARE(kép.ma.elsőre_jó, máma.elsőre_jó);
    QVERIFY(máma.feladatok > 0);
}

QTEST_GUILESS_MAIN(tst_valasz_naplo)
#include "tst_valasz_naplo.moc"
