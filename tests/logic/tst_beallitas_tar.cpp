// SPDX-License-Identifier: GPL-3.0-or-later
// The store on its own: where the entries live and what a save leaves behind.
#include "tst_beallitas_tar.h"

#include "beallitas_tar.h"
#include "tarfajl_seged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString konfig()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

}  // namespace


void tst_beallitas_tar::init()
{
    QDir(konfig() + QStringLiteral("/Zimzom")).removeRecursively();
}

void tst_beallitas_tar::futo_program_neve_alatt()
{
    // The test runs with a private configuration folder, never the user's.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QCOMPARE(BeállításTár::programnév(), QStringLiteral("tst_beallitas_tar"));
    const BeállításTár tár;
    QCOMPARE(tár.útvonal(), konfig() + QStringLiteral("/Zimzom/tst_beallitas_tar.ini"));

    QVERIFY(tár.ment({{QStringLiteral("max"), QStringLiteral("17")}}));
    QVERIFY(QFile::exists(konfig() + QStringLiteral("/Zimzom/tst_beallitas_tar.ini")));
}

void tst_beallitas_tar::a_nev_minden_elereskor_friss()
{
    auto név = std::make_shared<QString>(QStringLiteral("szorzótábla"));
    const BeállításTár tár([név] { return *név; });

    QVERIFY(tár.ment({{QStringLiteral("max"), QStringLiteral("17")}}));
    *név = QStringLiteral("másolat");
    QCOMPARE(tár.útvonal(), konfig() + QStringLiteral("/Zimzom/másolat.ini"));
    QVERIFY(tár.beolvas().value().isEmpty());
    QVERIFY(tár.ment({{QStringLiteral("max"), QStringLiteral("0")}}));

    *név = QStringLiteral("szorzótábla");
    QCOMPARE(tár.beolvas().value().value(QStringLiteral("max")).toString(), QStringLiteral("17"));
    *név = QStringLiteral("másolat");
    QCOMPARE(tár.beolvas().value().value(QStringLiteral("max")).toString(), QStringLiteral("0"));
}

void tst_beallitas_tar::mentes_megtartja_a_tobbi_bejegyzest()
{
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString fájl = mappa.filePath(QStringLiteral("szorzótábla.ini"));
    {
        QFile f(fájl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[egyeb]\nablak=12\n\n[opt]\nmax=3\nsajat=valami\n");
    }

    const BeállításTár tár = BeállításTár::fájlban(fájl);
    QVERIFY(tár.ment({{QStringLiteral("tip"), QStringLiteral("2")}, {QStringLiteral("max"), QStringLiteral("17")}}));

    QSettings s(fájl, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("egyeb/ablak")).toString(), QStringLiteral("12"));
    QCOMPARE(s.value(QStringLiteral("opt/sajat")).toString(), QStringLiteral("valami"));
    QCOMPARE(s.value(QStringLiteral("opt/max")).toString(), QStringLiteral("17"));

    // Plain decimal text in the file, as a person editing it would see.
    QFile f(fájl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> sorok = f.readAll().split('\n');
    QVERIFY(sorok.contains("max=17"));
    QVERIFY(sorok.contains("tip=2"));
}

// QSettings trusts a file it has read while its size and time look the same;
// every read here must see the file as it is now.
void tst_beallitas_tar::mindig_a_mostani_fajl()
{
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString fájl = mappa.filePath(QStringLiteral("szorzótábla.ini"));
    const BeállításTár tár = BeállításTár::fájlban(fájl);
    for (const char *érték : {"3", "4", "5", "4"}) {
        fájlba(fájl, QByteArray("[opt]\nmax=") + érték + "\n");
        QCOMPARE(tár.beolvas().value().value(QStringLiteral("max")).toString(), QString::fromLatin1(érték));
    }
}

void tst_beallitas_tar::mentesi_masolat_data()
{
    QTest::addColumn<QByteArray>("tartalom");
    QTest::addColumn<bool>("ment");

    QTest::newRow("mentés") << QByteArray("[opt]\nmax=17\n") << true;
    // QSettings would write this key back in a form it cannot read.
    QTest::newRow("elutasított mentés") << QByteArray("[egyeb]\nablak/=12\n[opt]\nmax=17\n") << false;
}

// A save works on a copy beside the file. The copy goes, whether the save
// succeeds or not, and one left behind by a crash is never read as the
// settings.
void tst_beallitas_tar::mentesi_masolat()
{
    QFETCH(QByteArray, tartalom);
    QFETCH(bool, ment);

    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString fájl = mappa.filePath(QStringLiteral("szorzótábla.ini"));
    fájlba(fájl, tartalom);
    const QString elavult = mappa.filePath(QStringLiteral(".szorzótábla.ini.mentes.Xy12Ab"));
    const QByteArray elavult_tartalom = "[opt]\nmax=0\ntip=1\n";
    fájlba(elavult, elavult_tartalom);

    const BeállításTár tár = BeállításTár::fájlban(fájl);
    QCOMPARE(tár.beolvas().value().value(QStringLiteral("max")).toString(), QStringLiteral("17"));
    QVERIFY(!tár.beolvas().value().contains(QStringLiteral("tip")));

    QCOMPARE(tár.ment({{QStringLiteral("tip"), QStringLiteral("2")}}), ment);
    QCOMPARE(tár.beolvas().value().value(QStringLiteral("tip")).toString(), ment ? QStringLiteral("2") : QString());
    if (!ment)
        QCOMPARE(fájlból(fájl), tartalom);
    QCOMPARE(QDir(mappa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral(".szorzótábla.ini.mentes.Xy12Ab"), QStringLiteral("szorzótábla.ini")}));
    QCOMPARE(fájlból(elavult), elavult_tartalom);
}

QTEST_GUILESS_MAIN(tst_beallitas_tar)
