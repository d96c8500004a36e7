// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: what it shows and where, its buttons and keys, and a
// fresh window at every opening.
#include "cimke_betu.h"
#include "frm_about.h"
#include "hamis_rendszer.h"
#include "modalis_valaszolo.h"
#include "sugo.h"
#include "zimzom.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Finds a label of the window by its object name; findChild gives nullptr when there is none.
QLabel *címke(const QWidget &ablak, const char *név)
{
    return ablak.findChild<QLabel *>(QLatin1String(név));
}

// Same lookup for push buttons, used for cmdOK and cmdSysInfo.
QPushButton *gomb(const QWidget &ablak, const char *név)
{
    return ablak.findChild<QPushButton *>(QLatin1String(név));
}

}  // namespace

class tst_nevjegy : public QObject
{
    Q_OBJECT

private slots:
    void betoltes();
    void helye_es_kinezete();
    void tab_sorrend();
    void billentyuk_data();
    void billentyuk();
    void megnyitas_es_escape();
};

// Builds the window from the fake system without showing it, then checks the texts it loads: the
// version built from the three version macros, four labels that must pass the label-font check, OK
// as the default button, and a 32×32 icon.
void tst_nevjegy::betoltes()
{
    HamisRendszer r;
    frmAbout ablak(r.kellékek());
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Zimzom Szorzótábla - Névjegy"));
    QCOMPARE(címke(ablak, "lblVersion")->text(), QStringLiteral("Version %1.%2.%3")
                                                     .arg(ZIMZOM_VERSION_MAJOR)
                                                     .arg(ZIMZOM_VERSION_MINOR)
                                                     .arg(ZIMZOM_VERSION_PATCH));
    QCOMPARE(címke(ablak, "lblTitle")->text(), QStringLiteral("Zimzom Szorzótábla"));
    QCOMPARE(címke(ablak, "lblDescription")->text(),
             QStringLiteral("A szorzótábla gyakorlására alkalmas szoftver. Honlap: ") + QStringLiteral(ZIMZOM_HONLAP_HOST));
    QVERIFY(címke(ablak, "lblDisclaimer")->text().contains(QStringLiteral("ingyenes")));
    for (const char *név : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"})
        QVERIFY2(címkebetű::befér_e(címke(ablak, név)), név);

    QPushButton *ok = gomb(ablak, "cmdOK");
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The ampersand marks S as the access key, which the Alt+S row of billentyuk presses.
    QCOMPARE(gomb(ablak, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QCOMPARE(címke(ablak, "picIcon")->pixmap().size(), QSize(32, 32));
}

void tst_nevjegy::helye_es_kinezete()
{
    HamisRendszer r;
    frmAbout ablak(r.kellékek());
    // Client area 2340, 1935 twips from the screen's corner, 5730 × 3555.
    QCOMPARE(ablak.geometry(), QRect(156, 129, 382, 237));
    // Equal minimum and maximum sizes keep the window from being resized. The geometry above is
    // the twips figures at 15 twips to the pixel: 2340 / 15 = 156 and 5730 / 15 = 382.
    QCOMPARE(ablak.minimumSize(), ablak.maximumSize());
    QCOMPARE(ablak.palette().color(QPalette::Window), QColor(255, 192, 128));

    // The etched separator: a grey pixel row with a white one below it.
    const QImage kép = ablak.grab().toImage();
    // The same rows are checked at three columns across the width, so the line runs across the
    // window and is not a short mark.
    for (const int x : {10, 200, 370}) {
        QCOMPARE(kép.pixelColor(x, 163), QColor(128, 128, 128));
        QCOMPARE(kép.pixelColor(x, 164), QColor(Qt::white));
        QCOMPARE(kép.pixelColor(x, 165), QColor(Qt::white));
        QCOMPARE(kép.pixelColor(x, 166), QColor(255, 192, 128));
    }
}

// Walks the focus chain once round from cmdOK and keeps the listed widgets in the order it meets
// them. The icon and the labels are listed too, so their places in the chain are checked as well
// as the buttons'.
void tst_nevjegy::tab_sorrend()
{
    HamisRendszer r;
    frmAbout ablak(r.kellékek());
    QList<QWidget *> várt;
    for (const char *név : {"cmdOK", "picIcon", "cmdSysInfo", "lblDescription", "lblDisclaimer", "lblTitle", "lblVersion"})
        várt.append(ablak.findChild<QWidget *>(QLatin1String(név)));
    QList<QWidget *> sorrend;
    QWidget *w = várt.first();
    do {
        if (várt.contains(w))
            sorrend.append(w);
        w = w->nextInFocusChain();
    } while (w != várt.first());
    QCOMPARE(sorrend, várt);

    ablak.show();
    QCOMPARE(ablak.focusWidget(), várt.first());
}

void tst_nevjegy::billentyuk_data()
{
    QTest::addColumn<QString>("fókusz");
    QTest::addColumn<int>("billentyű");
    QTest::addColumn<int>("módosító");
    QTest::addColumn<bool>("bezárul");
    QTest::addColumn<bool>("rendszerinfó");

    // Escape closes the window from either button, Return acts on whichever button has focus, and
    // Alt+S starts the tool while OK still has focus.
    QTest::newRow("Escape az OK gombon") << "cmdOK" << int(Qt::Key_Escape) << 0 << true << false;
    QTest::newRow("Escape a System Info gombon") << "cmdSysInfo" << int(Qt::Key_Escape) << 0 << true << false;
    QTest::newRow("Enter az OK gombon") << "cmdOK" << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("Enter a System Info gombon") << "cmdSysInfo" << int(Qt::Key_Return) << 0 << false << true;
    QTest::newRow("Alt+S") << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false << true;
}

void tst_nevjegy::billentyuk()
{
    QFETCH(QString, fókusz);
    QFETCH(int, billentyű);
    QFETCH(int, módosító);
    QFETCH(bool, bezárul);
    QFETCH(bool, rendszerinfó);

    HamisRendszer r;
    // A full tool path in the fake registry, so a started tool shows up in r.indított.
    r.eszköz(QStringLiteral("C:\\msinfo32.exe"));
    frmAbout ablak(r.kellékek());
    ablak.show();
    // The window must be active so that key clicks reach its focused widget; QTRY waits until
    // setFocus has taken effect.
    QApplication::setActiveWindow(&ablak);
    QVERIFY(QTest::qWaitForWindowActive(&ablak));
    ablak.findChild<QWidget *>(fókusz)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), fókusz);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(billentyű), Qt::KeyboardModifiers(módosító));
    QCOMPARE(ablak.isVisible(), !bezárul);
    QTRY_COMPARE(r.indított.size(), rendszerinfó ? 1 : 0);  // an access key clicks a moment later
}

void tst_nevjegy::megnyitas_es_escape()
{
    QPointer<QWidget> látott;
    bool névjegy = false;
    QString cím;
    // The callback records the modal window that the help entry point opens and presses Escape on
    // it. látott turning null below shows that the closed window is deleted, so the next opening
    // builds a new one.
    ModálisVálaszoló figyelő([&](QWidget *w) {
        látott = w;
        névjegy = qobject_cast<frmAbout *>(w) != nullptr;
        cím = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
        if (w->isVisible())
            w->close();  // so a failing Escape does not hang the test
    });

    súgó::névjegy_megjelenít();
    QTRY_COMPARE(figyelő.látott(), 1);
    QVERIFY(névjegy);
    QCOMPARE(cím, QStringLiteral("Zimzom Szorzótábla - Névjegy"));
    QTRY_VERIFY(látott.isNull());  // destroyed once closed
}

QTEST_MAIN(tst_nevjegy)
#include "tst_nevjegy.moc"
