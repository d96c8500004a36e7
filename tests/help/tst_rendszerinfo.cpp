// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the system information tool: reading registry values,
// the two entries tried in turn, the message when nothing can be started, and
// the tool lookup of a system without a registry.
#include "frm_about.h"
#include "modalis_valaszolo.h"
#include "registry.h"
#include "hamis_rendszer.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace registry;

namespace {

// What a message box said, read before it was closed with its OK button.
struct Üzenet
{
    // Set only when a message box was seen; a modal window of another kind is closed and leaves it
    // false.
    bool volt = false;
    QString szöveg;
    QString cím;
    QMessageBox::StandardButtons gombok;
    QMessageBox::Icon ikon = QMessageBox::NoIcon;

    // Called with each new modal window. Clicking OK, or rejecting a box that has no OK, ends the
    // box's own event loop, so the call under test can return.
    void olvas(QWidget *ablak)
    {
        auto *doboz = qobject_cast<QMessageBox *>(ablak);
        if (!doboz) {
            ablak->close();
            return;
        }
        volt = true;
        szöveg = doboz->text();
        cím = doboz->windowTitle();
        gombok = doboz->standardButtons();
        ikon = doboz->icon();
        if (QAbstractButton *ok = doboz->button(QMessageBox::Ok))
            ok->click();
        else
            doboz->reject();
    }
};


// The subkey that the GetKeyValue rows create under HKEY_LOCAL_MACHINE.
const QByteArray kulcs = "SOFTWARE\\Zimzom\\Teszt";
// The text the caller's string holds before the read; a row that expects it shows the read left
// the string untouched.
const QString előző = QStringLiteral("előző érték");

// Builds raw value data from byte values; each int is cut to a char, so 0xfe and 0x80 each give a
// single byte.
QByteArray bájtok(std::initializer_list<int> b)
{
    QByteArray r;
    for (int x : b)
        r.append(char(x));
    return r;
}

}  // namespace

class tst_rendszerinfo : public QObject
{
    Q_OBJECT

private slots:
    // eszkoz_a_PATH_ban replaces PATH; this puts back the value m_path took when the test object
    // was built, before any row ran.
    void cleanup() { qputenv("PATH", m_path); }

    void GetKeyValue_data();
    void GetKeyValue();
    void StartSysInfo_data();
    void StartSysInfo();
    void eszkoz_a_PATH_ban_data();
    void eszkoz_a_PATH_ban();

private:
    const QByteArray m_path = qgetenv("PATH");
};

// Type 1 rows give text with only the final NUL dropped, so "abc\0\0" reads as "abc\0". Type 4
// rows read the four bytes low byte first as a signed number: 02 01 00 00 gives 2 + 256 = 258. The
// type 3 row keeps előző but still reports found. Data of 1024 bytes reads in full; 1025 bytes, a
// missing value or a missing key report not found with an empty string.
void tst_rendszerinfo::GetKeyValue_data()
{
    QTest::addColumn<bool>("van_kulcs");
    QTest::addColumn<int>("típus");  // -1: the key has no such value
    QTest::addColumn<QByteArray>("adat");
    QTest::addColumn<QString>("várt");
    QTest::addColumn<bool>("várt_megvan");

    const QString eszköz = QStringLiteral("C:\\Tools\\msinfo32.exe");
    QTest::newRow("szöveg lezáró NUL-lal") << true << 1 << eszköz.toLocal8Bit() + '\0' << eszköz << true;
    QTest::newRow("szöveg lezáró nélkül") << true << 1 << eszköz.toLocal8Bit() << eszköz << true;
    QTest::newRow("csak az utolsó NUL esik le")
        << true << 1 << QByteArray("abc\0\0", 5) << QString::fromLatin1("abc\0", 4) << true;
    QTest::newRow("üres szöveg") << true << 1 << QByteArray(1, '\0') << QString() << true;
    QTest::newRow("ékezetes szöveg") << true << 1 << QStringLiteral("C:\\Szótár\\é.exe").toLocal8Bit() + '\0'
                                     << QStringLiteral("C:\\Szótár\\é.exe") << true;
    QTest::newRow("szám 02 01 00 00") << true << 4 << bájtok({2, 1, 0, 0}) << QStringLiteral("258") << true;
    QTest::newRow("szám felső bittel") << true << 4 << bájtok({0xfe, 0xff, 0xff, 0xff}) << QStringLiteral("-2") << true;
    QTest::newRow("legkisebb szám") << true << 4 << bájtok({0, 0, 0, 0x80}) << QStringLiteral("-2147483648") << true;
    QTest::newRow("más típus: marad a hívó szövege") << true << 3 << QByteArray("xyz") << előző << true;
    QTest::newRow("éppen 1024 bájt") << true << 1 << QByteArray(1023, 'a') + '\0' << QString(1023, 'a') << true;
    QTest::newRow("1024 bájtnál hosszabb: nincs meg") << true << 1 << QByteArray(1024, 'a') + '\0' << QString() << false;
    QTest::newRow("nincs ilyen érték") << true << -1 << QByteArray() << QString() << false;
    QTest::newRow("nem nyílik a kulcs") << false << 1 << QByteArray("x") << QString() << false;
}

void tst_rendszerinfo::GetKeyValue()
{
    QFETCH(bool, van_kulcs);
    QFETCH(int, típus);
    QFETCH(QByteArray, adat);
    QFETCH(QString, várt);
    QFETCH(bool, várt_megvan);

    HamisRendszer k;
    if (van_kulcs) {
        k.reg->addKey(HKEY_LOCAL_MACHINE, kulcs);
        // With típus -1 the key exists but holds no value, for the missing-value row.
        if (típus >= 0)
            k.reg->setValue(HKEY_LOCAL_MACHINE, kulcs, "Ertek", std::uint32_t(típus), adat);
    }
    frmAbout ablak(k.kellékek());

    QString érték = előző;
    QCOMPARE(ablak.GetKeyValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(kulcs), QStringLiteral("Ertek"), érték),
             várt_megvan);
    QCOMPARE(érték, várt);
    // Whatever the outcome, each opened key was closed once, and exactly one open was made, asking
    // for no right outside KEY_READ.
    QVERIFY(k.reg->rendben_zárva());
    // Read rights only: the table refuses anything more, as the registry
    // does for an ordinary user under HKEY_LOCAL_MACHINE.
    QCOMPARE(k.reg->kért_jogok.size(), 1);
    QCOMPARE(k.reg->kért_jogok.first() & ~KEY_READ, 0u);
}

// A full-path entry is started as it stands, with no file check even when a folder entry exists
// too; a failed or throwing start gives the message. With only a folder entry, the tool name is
// appended after a backslash, checked, and started only if it exists. With no entry, nothing is
// checked or started.
void tst_rendszerinfo::StartSysInfo_data()
{
    QTest::addColumn<QString>("útvonal_bejegyzés");  // null: no entry
    QTest::addColumn<QString>("mappa_bejegyzés");
    QTest::addColumn<QStringList>("létező_fájlok");
    QTest::addColumn<bool>("indítás_sikerül");
    QTest::addColumn<bool>("indító_dob");
    QTest::addColumn<QStringList>("várt_vizsgált");
    QTest::addColumn<QStringList>("várt_indított");
    QTest::addColumn<bool>("várt_üzenet");

    const QString teljes = QStringLiteral("C:\\Program Files\\MSINFO\\msinfo32.exe");
    const QString mappa = QStringLiteral("C:\\Common\\MSINFO");
    const QString mappában = mappa + QStringLiteral("\\MSINFO32.EXE");
    const QStringList semmi;

    QTest::newRow("teljes útvonal: fájlvizsgálat nélkül indul")
        << teljes << mappa << semmi << true << false << semmi << QStringList{teljes} << false;
    QTest::newRow("teljes útvonal, de nem indul")
        << teljes << QString() << semmi << false << false << semmi << QStringList{teljes} << true;
    QTest::newRow("teljes útvonal, az indítás hibát dob")
        << teljes << QString() << semmi << true << true << semmi << QStringList{teljes} << true;
    QTest::newRow("csak mappa, benne az eszköz")
        << QString() << mappa << QStringList{mappában} << true << false << QStringList{mappában}
        << QStringList{mappában} << false;
    QTest::newRow("csak mappa, eszköz nélkül")
        << QString() << mappa << semmi << true << false << QStringList{mappában} << semmi << true;
    QTest::newRow("egyik bejegyzés sincs") << QString() << QString() << semmi << true << false << semmi << semmi << true;
}

void tst_rendszerinfo::StartSysInfo()
{
    QFETCH(QString, útvonal_bejegyzés);
    QFETCH(QString, mappa_bejegyzés);
    QFETCH(QStringList, létező_fájlok);
    QFETCH(bool, indítás_sikerül);
    QFETCH(bool, indító_dob);
    QFETCH(QStringList, várt_vizsgált);
    QFETCH(QStringList, várt_indított);
    QFETCH(bool, várt_üzenet);

    HamisRendszer k;
    k.létező_fájlok = létező_fájlok;
    k.indítás_sikerül = indítás_sikerül;
    k.indító_dob = indító_dob;
    // A null string, not an empty one, stands for a missing entry, so only rows with a value write
    // one into the fake registry.
    if (!útvonal_bejegyzés.isNull())
        k.eszköz(útvonal_bejegyzés);
    if (!mappa_bejegyzés.isNull())
        k.eszköz_mappa(mappa_bejegyzés);
    frmAbout ablak(k.kellékek());
    // Shown so that the test can check the window is still visible after the call.
    ablak.show();

    Üzenet üzenet;
    // Reads and closes any message box that StartSysInfo opens, so the call returns and its text
    // can be compared.
    ModálisVálaszoló figyelő([&](QWidget *w) { üzenet.olvas(w); });
    ablak.StartSysInfo();

    QCOMPARE(k.vizsgált, várt_vizsgált);
    QCOMPARE(k.indított, várt_indított);
    QCOMPARE(üzenet.volt, várt_üzenet);
    // The text, the caption and the single OK button are the same in every row that expects the
    // message.
    if (várt_üzenet) {
        QCOMPARE(üzenet.szöveg, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(üzenet.cím, QStringLiteral("szorzótábla"));
        QCOMPARE(üzenet.gombok, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(ablak.isVisible());  // the About window stays open either way
    QVERIFY(k.reg->rendben_zárva());
}

// Without a registry the tool is looked for by name in PATH; here PATH holds
// only a folder of the test's own with the programs each row names. The
// lookup belongs to the click: a tool that appears or goes while the window
// is open counts.
void tst_rendszerinfo::eszkoz_a_PATH_ban_data()
{
    QTest::addColumn<QStringList>("programok");
    QTest::addColumn<QStringList>("nyitva_kerul");  // put in the folder after the window is created
    QTest::addColumn<QStringList>("nyitva_torlodik");  // and these taken out of it
    QTest::addColumn<QString>("várt");  // empty: unavailable

    // A leading '-' on a name writes that file without execute permission. The row with three
    // programs shows that the lookup's own preference picks the tool, not the order the files were
    // written in.
    const QStringList semmi;
    QTest::newRow("egy sincs") << semmi << semmi << semmi << QString();
    QTest::newRow("egy van") << QStringList{QStringLiteral("kinfocenter")} << semmi << semmi
                             << QStringLiteral("kinfocenter");
    QTest::newRow("több közül az első a sorrendben")
        << QStringList{QStringLiteral("xfce4-taskmanager"), QStringLiteral("hardinfo2"), QStringLiteral("kinfocenter")}
        << semmi << semmi << QStringLiteral("hardinfo2");
    QTest::newRow("nem futtatható fájl nem számít")
        << QStringList{QStringLiteral("-hardinfo"), QStringLiteral("mate-system-monitor")} << semmi << semmi
        << QStringLiteral("mate-system-monitor");
    QTest::newRow("az ablak megnyitása után telepítve")
        << semmi << QStringList{QStringLiteral("kinfocenter")} << semmi << QStringLiteral("kinfocenter");
    QTest::newRow("megnyitás után jobb is érkezik")
        << QStringList{QStringLiteral("kinfocenter")} << QStringList{QStringLiteral("hardinfo")} << semmi
        << QStringLiteral("hardinfo");
    QTest::newRow("az ablak megnyitása után eltávolítva")
        << QStringList{QStringLiteral("kinfocenter")} << semmi << QStringList{QStringLiteral("kinfocenter")}
        << QString();
}

void tst_rendszerinfo::eszkoz_a_PATH_ban()
{
    QFETCH(QStringList, programok);
    QFETCH(QStringList, nyitva_kerul);
    QFETCH(QStringList, nyitva_torlodik);
    QFETCH(QString, várt);

    // QTemporaryDir removes the folder and its files when the test function returns.
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    // Writes each name as a small shell script in the folder. Executable names get the user
    // execute bit; '-' names have the dash dropped and get read and write rights only.
    const auto telepít = [&](const QStringList &nevek) {
        for (QString név : nevek) {
            const bool futtatható = !név.startsWith(QLatin1Char('-'));
            if (!futtatható)
                név.remove(0, 1);
            QFile f(mappa.filePath(név));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            if (futtatható)
                QVERIFY(f.setPermissions(f.permissions() | QFile::ExeUser));
            else
                QVERIFY(f.setPermissions(QFile::ReadUser | QFile::WriteUser));
        }
    };
    telepít(programok);
    // PATH now holds only the test folder, encoded as a file name.
    qputenv("PATH", QFile::encodeName(mappa.path()));

    HamisRendszer k;
    frmAbout::Kellékek kellékek = k.kellékek();
    // The counting registry is swapped for systemRegistry(), while the file check and the starter
    // stay fake, so a start is only noted in k.indított.
    kellékek.registry = systemRegistry();
    frmAbout ablak(kellékek);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));

    // These changes come after the window is shown and before the click; the rows expect them to
    // count, which means the lookup runs inside StartSysInfo.
    telepít(nyitva_kerul);
    for (const QString &név : nyitva_torlodik)
        QVERIFY(QFile::remove(mappa.filePath(név)));

    Üzenet üzenet;
    ModálisVálaszoló figyelő([&](QWidget *w) { üzenet.olvas(w); });
    ablak.StartSysInfo();

    // An empty expectation means nothing is started and the message appears. Otherwise the full
    // path inside the folder is started and no message shows.
    if (várt.isEmpty()) {
        QVERIFY(k.indított.isEmpty());
        QVERIFY(üzenet.volt);
    } else {
        QCOMPARE(k.indított, QStringList{mappa.filePath(várt)});
        QVERIFY(!üzenet.volt);
    }
}

QTEST_MAIN(tst_rendszerinfo)
#include "tst_rendszerinfo.moc"
