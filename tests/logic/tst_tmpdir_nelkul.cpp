// SPDX-License-Identifier: GPL-3.0-or-later
// The program reads no environment: a TMPDIR that names a missing or a
// read-only folder changes nothing about the stored settings. Run as an
// ordinary user (common/rendes_felhasznalokent.sh), for whom a read-only
// folder is read-only.
#include "tst_tmpdir_nelkul.h"
#include "jog_visszaallito.h"
#include "tarfajl_seged.h"

#include "beallitas_kezelo.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

void tst_tmpdir_nelkul::initTestCase()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not bind root; rendes_felhasznalokent.sh runs this as an ordinary user");
}

void tst_tmpdir_nelkul::tarolt_ertekek_es_ok_data()
{
    QTest::addColumn<bool>("van");  // whether the folder TMPDIR names exists (read-only)

    QTest::newRow("TMPDIR nincs meg") << false;
    QTest::newRow("TMPDIR írásvédett") << true;
}

void tst_tmpdir_nelkul::tarolt_ertekek_es_ok()
{
    QFETCH(bool, van);

    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString tmpdir = mappa.filePath(QStringLiteral("tmp"));
    JogVisszaállító visszaállító;
    if (van) {
        QVERIFY(QDir().mkpath(tmpdir));
        QVERIFY(visszaállító.írásvédetté_tesz(tmpdir));
    }
    const QByteArray régi = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmpdir.toLocal8Bit());
    const auto vissza = qScopeGuard([&] { qputenv("TMPDIR", régi); });
    {
        QTemporaryFile próba;
        QVERIFY2(!próba.open(), "the temp folder is usable after all; the test would show nothing");
    }

    const QString fájl = tárfájl();
    QDir(QFileInfo(fájl).absolutePath()).removeRecursively();
    fájlba(fájl, "[opt]\ntip=2\nmax=9\n");

    // Stored values load.
    {
        BeallitasKezelo k{BeállításTár()};
        QCOMPARE(k.érvényes().maximum(), 12);
        QCOMPARE(k.érvényes().játéktípus(), Beállítások::Játéktípus::vegyes);

        // OK writes.
        QVERIFY(k.módosít(Beállítás::maximum, 17));
        k.megerősít();
        const QList<QByteArray> sorok = fájlból(fájl).split('\n');
        QVERIFY(sorok.contains("max=17"));
        QVERIFY(sorok.contains("tip=2"));
        // The copy the save worked on is gone.
        QCOMPARE(QDir(QFileInfo(fájl).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(fájl).fileName()});
    }

    // A restart shows them.
    BeallitasKezelo újra{BeállításTár()};
    QCOMPARE(újra.érvényes().maximum(), 20);
    QCOMPARE(újra.érvényes().játéktípus(), Beállítások::Játéktípus::vegyes);
}

QTEST_GUILESS_MAIN(tst_tmpdir_nelkul)
