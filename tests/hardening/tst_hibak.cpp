// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program against faults of its surroundings. The settings dialog's
// own test covers the dialog with a broken store; here the program starts on
// such a store, is played, confirms new settings through File > "Beállítások"
// and starts again: it never stops, the choice holds for the run, and what
// was stored is not lost.
#include "tst_hibak.h"
#include "foablak_proba.h"
#include "jog_visszaallito.h"
#include "lapnezo_helyettes.h"
#include "modalis_valaszolo.h"
#include "tarfajl_seged.h"

#include "beallitas_kezelo.h"
#include "form_beall.h"
#include "kattinthato_cimke.h"
#include "twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

enum class Hiba { ÍrásvédettMappa, MappaAFájlHelyén, Szemét, Latin2, Utf16, PerjelesKulcs };


QByteArray latin2(const char *szöveg)
{
    // The few accented letters the sample uses, by their Latin-2 codes.
    QByteArray b;
    const QString s = QString::fromUtf8(szöveg);
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'á': b += '\xe1'; break;
        case u'é': b += '\xe9'; break;
        case u'ő': b += '\xf5'; break;
        case u'ű': b += '\xfb'; break;
        case u'Ö': b += '\xd6'; break;
        default: b += char(c.unicode());
        }
    }
    return b;
}

QList<QMessageBox *> lapnéző_üzenetek(const form_szorzotabla &a)
{
    QList<QMessageBox *> látható;
    for (QMessageBox *ü : a.findChildren<QMessageBox *>(QStringLiteral("lapnéző_hiba"))) {
        if (ü->isVisible())
            látható << ü;
    }
    return látható;
}

// A right answer is counted: the game goes on.
void játszik(FőablakPróba &p, int megoldva)
{
    p.ablak->ledob(p.rés(), p.csempe(true));
    QVERIFY(p.ablak->kész_gomb()->isEnabled());
    p.ablak->kész_gomb()->click();
    // Counted once the congratulation has closed.
    QTRY_COMPARE(p.ablak->megoldva(), megoldva);
}

}  // namespace

Q_DECLARE_METATYPE(Hiba)

void tst_hibak::init()
{
    twips::képernyő_helyett(QSizeF(15360, 11520));
    QDir(QFileInfo(tárfájl()).absolutePath()).removeRecursively();
}

void tst_hibak::cleanup()
{
    twips::képernyő_helyett(QSizeF());
}

void tst_hibak::serult_tar_data()
{
    QTest::addColumn<Hiba>("hiba");
    QTest::addColumn<int>("indulaskor");  // the maximum factor the program starts with
    QTest::addColumn<bool>("ment");       // whether OK stores the new choice

    // The maximum stored beforehand, where the fault leaves a file to store
    // it in, is 12 (list index 9).
    QTest::newRow("írásvédett mappa") << Hiba::ÍrásvédettMappa << 12 << false;
    QTest::newRow("mappa a fájl helyén") << Hiba::MappaAFájlHelyén << 10 << false;
    // A file that can be read is read as QSettings reads it, however little
    // of it makes sense, and OK stores over it.
    QTest::newRow("szemét") << Hiba::Szemét << 10 << true;
    QTest::newRow("Latin-2 szöveg") << Hiba::Latin2 << 12 << true;
    QTest::newRow("UTF-16 szöveg") << Hiba::Utf16 << 10 << true;
    // QSettings reads such a key but writes it back in a form it rejects:
    // saving over it used to cost every entry at the next start.
    QTest::newRow("perjelre végződő kulcs") << Hiba::PerjelesKulcs << 12 << false;
}

void tst_hibak::serult_tar()
{
    QFETCH(Hiba, hiba);
    QFETCH(int, indulaskor);
    QFETCH(bool, ment);

    const QString fájl = tárfájl();
    const QString mappa = QFileInfo(fájl).absolutePath();
    JogVisszaállító visszaállító;
    switch (hiba) {
    case Hiba::ÍrásvédettMappa: {
        fájlba(fájl, "[opt]\nmax=9\n");
        if (!visszaállító.írásvédetté_tesz(mappa))
            QSKIP("folder permissions do not bind this user (root)");
        break;
    }
    case Hiba::MappaAFájlHelyén:
        QVERIFY(QDir().mkpath(fájl));
        break;
    case Hiba::Szemét: {
        QByteArray szemét(4096, '\0');
        QRandomGenerator véletlen(20261212);
        for (char &c : szemét)
            c = char(véletlen.bounded(256));
        fájlba(fájl, szemét);
        break;
    }
    case Hiba::Latin2:
        fájlba(fájl, latin2("[opt]\nmax=9\n; Beállítások kézzel\nnév=Kovács Ödön\n[egyeb]\nablak=12\n"));
        break;
    case Hiba::Utf16: {
        const QString szöveg = QStringLiteral("[opt]\r\nmax=9\r\ntip=2\r\n");
        fájlba(fájl, QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(szöveg.utf16()),
                                                         szöveg.size() * 2));
        break;
    }
    case Hiba::PerjelesKulcs:
        fájlba(fájl, "[egyeb]\nablak/=12\n[opt]\nmax=9\n");
        break;
    }
    const bool mappa_a_helyén = QFileInfo(fájl).isDir();
    const QByteArray előtte = fájlból(fájl);

    {
        // Start-up: the stored maximum where it can be read, else the fresh one.
        FőablakPróba p;
        {
            ModálisVálaszoló záró;  // congratulations
            QCOMPARE(p.ablak->max_szorzó(), indulaskor);
            játszik(p, 1);
        }

        // File > "Beállítások", maximum "20", OK: a new task with it at once,
        // whether or not the store takes it. (No closer runs meanwhile: it
        // would race the OK for the dialog.)
        {
            ModálisVálaszoló beállító(
                [](QWidget *m) {
                    auto *d = qobject_cast<form_beall *>(m);
                    QVERIFY(d);
                    d->maximum_lista()->setCurrentIndex(17);
                    d->ok_gomb()->click();
                },
                true);
            p.ablak->findChild<QAction *>(QStringLiteral("menü_Beállítások"))->trigger();
            QTRY_COMPARE(beállító.látott(), 1);
        }
        QCOMPARE(p.ablak->max_szorzó(), 20);
        QCOMPARE(p.ablak->megoldva(), 1);
        ModálisVálaszoló záró;
        játszik(p, 2);
    }

    if (mappa_a_helyén)
        QVERIFY(QFileInfo(fájl).isDir());
    else if (!ment)
        QCOMPARE(fájlból(fájl), előtte);  // not a byte lost or changed
    if (hiba == Hiba::Latin2) {
        // Our entries are plain ASCII and come through; so does every entry
        // of another section.
        QSettings s(fájl, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("egyeb/ablak")).toString(), QStringLiteral("12"));
    }

    // The next start: the new choice where it was stored, else what was
    // there before.
    FőablakPróba újra;
    QCOMPARE(újra.ablak->max_szorzó(), ment ? 20 : indulaskor);
}

void tst_hibak::lapnezo_nem_indithato_data()
{
    QTest::addColumn<bool>("mappa");
    QTest::newRow("nem futtatható") << false;
    QTest::newRow("mappa a helyén") << true;
}

// A viewer that is there but cannot be started: the child is told so in a
// window that does not stop the game. (A missing one: tst_form_szorzotabla.)
void tst_hibak::lapnezo_nem_indithato()
{
    QFETCH(bool, mappa);
    LapnézőHelyettes lapnéző;
    if (mappa)
        QVERIFY(QDir().mkpath(lapnéző.program));
    else
        lapnéző.telepít(false);

    FőablakPróba p;
    ModálisVálaszoló záró;
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    QTRY_COMPARE(lapnéző_üzenetek(*p.ablak).size(), 1);
    QCOMPARE(lapnéző.indulások().size(), 0);
    játszik(p, 1);
    lapnéző_üzenetek(*p.ablak).first()->close();
    QTRY_COMPARE(lapnéző_üzenetek(*p.ablak).size(), 0);
}

// Twenty clicks in a row: twenty viewers, no message, and the game goes on.
void tst_hibak::lapnezo_huszszor()
{
    LapnézőHelyettes lapnéző;
    lapnéző.telepít(true);
    FőablakPróba p;
    ModálisVálaszoló záró;
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(lapnéző.indulások().size(), 20, 20000);
    QVERIFY(lapnéző_üzenetek(*p.ablak).isEmpty());
    játszik(p, 1);
}

QTEST_MAIN(tst_hibak)
