// SPDX-License-Identifier: GPL-3.0-or-later
// The two on/off options beside the eight settings: read from a hand-edited
// file, written by the options window, kept by the settings' own save.
#include "beallitas_kezelo.h"
#include "tovabbi_beallitasok.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_tovabbi_beallitasok : public QObject
{
    Q_OBJECT

private slots:
    void olvasas_data();
    void olvasas();
    void mentes_es_visszaolvasas();
    void a_beallitasok_olvasasabol();
};

namespace {

QString fájlba(const QTemporaryDir &mappa, const QByteArray &tartalom)
{
    const QString út = mappa.filePath(QStringLiteral("szorzótábla.ini"));
    QFile f(út);
    if (!f.open(QIODevice::WriteOnly) || f.write(tartalom) != tartalom.size())
        qFatal("cannot write %s", qPrintable(út));
    return út;
}

}  // namespace

void tst_tovabbi_beallitasok::olvasas_data()
{
    QTest::addColumn<QByteArray>("fájl");
    QTest::addColumn<bool>("kattintás");
    QTest::addColumn<bool>("ismétlés");

    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("no entries, other settings") << QByteArray("[opt]\ntip=1\n") << false << false;
    QTest::newRow("both on") << QByteArray("[opt]\nkattintas=1\nismetles=1\n") << true << true;
    QTest::newRow("one on, one off") << QByteArray("[opt]\nkattintas=0\nismetles=1\n") << false << true;
    QTest::newRow("2 is not on") << QByteArray("[opt]\nkattintas=2\n") << false << false;
    QTest::newRow("leading zero") << QByteArray("[opt]\nkattintas=01\n") << false << false;
    QTest::newRow("a word") << QByteArray("[opt]\nkattintas=igen\nismetles=true\n") << false << false;
    QTest::newRow("blanks") << QByteArray("[opt]\nkattintas=\" 1\"\n") << false << false;
    QTest::newRow("another section") << QByteArray("[masik]\nkattintas=1\n") << false << false;
    QTest::newRow("garbage around") << QByteArray("\xff\xfe zz\n[opt\n[opt]\nkattintas=1\n") << true << false;
}

void tst_tovabbi_beallitasok::olvasas()
{
    QFETCH(QByteArray, fájl);
    QFETCH(bool, kattintás);
    QFETCH(bool, ismétlés);
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString út = fájl.isNull() ? mappa.filePath(QStringLiteral("nincs.ini")) : fájlba(mappa, fájl);
    const TovábbiBeállítások o(BeállításTár::fájlban(út));
    QCOMPARE(o.kattintás(), kattintás);
    QCOMPARE(o.ismétlés(), ismétlés);
}

void tst_tovabbi_beallitasok::mentes_es_visszaolvasas()
{
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString út = fájlba(mappa, "[opt]\nmax=17\nkattintas=igen\n");
    TovábbiBeállítások o(BeállításTár::fájlban(út));
    QVERIFY(!o.kattintás());
    QVERIFY(o.ment(true, false));
    QVERIFY(o.kattintás());

    // Read back by a fresh reader, as at the next start: the text written is
    // the one this program reads, and the other entries stay.
    const std::optional<BeállításTár::Bejegyzések> tárolt = BeállításTár::fájlban(út).beolvas();
    QVERIFY(tárolt);
    QCOMPARE(tárolt->value(QStringLiteral("kattintas")).toString(), QStringLiteral("1"));
    QCOMPARE(tárolt->value(QStringLiteral("ismetles")).toString(), QStringLiteral("0"));
    QCOMPARE(tárolt->value(QStringLiteral("max")).toString(), QStringLiteral("17"));
    QVERIFY(TovábbiBeállítások(BeállításTár::fájlban(út)).kattintás());

    // The settings dialog's OK writes its eight entries and keeps these.
    BeallitasKezelo beállítások(BeállításTár::fájlban(út));
    beállítások.megerősít();
    const TovábbiBeállítások utána(BeállításTár::fájlban(út));
    QVERIFY(utána.kattintás());
    QVERIFY(!utána.ismétlés());
    QVERIFY(o.ment(false, true));
    const TovábbiBeállítások végül(BeállításTár::fájlban(út));
    QVERIFY(!végül.kattintás());
    QVERIFY(végül.ismétlés());
}

// With the settings' own load behind them, the options take its entries and
// do not open the file again: here the file changes after the load, and the
// options still say what the load read.
void tst_tovabbi_beallitasok::a_beallitasok_olvasasabol()
{
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString út = fájlba(mappa, "[opt]\nismetles=1\nkattintas=1\n");
    BeallitasKezelo kezelő(BeállításTár::fájlban(út));
    QVERIFY(!kezelő.utolsó_olvasás());
    kezelő.érvényes();
    QVERIFY(kezelő.utolsó_olvasás());
    fájlba(mappa, "[opt]\nismetles=0\nkattintas=0\n");
    TovábbiBeállítások opciók(kezelő.tár(), [&kezelő] { return kezelő.utolsó_olvasás(); });
    QVERIFY(opciók.ismétlés());
    QVERIFY(opciók.kattintás());

    // Nothing read yet (or an unreadable store): the file itself.
    BeallitasKezelo friss(BeállításTár::fájlban(út));
    TovábbiBeállítások maga(friss.tár(), [&friss] { return friss.utolsó_olvasás(); });
    QVERIFY(!maga.ismétlés());
}

QTEST_GUILESS_MAIN(tst_tovabbi_beallitasok)
#include "tst_tovabbi_beallitasok.moc"
