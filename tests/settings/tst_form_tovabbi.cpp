// SPDX-License-Identifier: GPL-3.0-or-later
// The options window beside the settings, played with keys: it shows what is
// stored, OK (Enter) stores the boxes at once, "Mégsem" (Escape) drops them.
#include "form_tovabbi.h"
#include "tovabbi_beallitasok.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

class tst_form_tovabbi : public QObject
{
    Q_OBJECT

private slots:
    void billentyukkel();
};

namespace {

// Sends one key press and release to whichever widget has keyboard focus, so each call follows
// focus as Tab moves it.
void billentyű(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}

}  // namespace

void tst_form_tovabbi::billentyukkel()
{
    // The temporary directory keeps the test away from real settings; its file path út is reopened
    // later to see what reached the file.
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    const QString út = mappa.filePath(QStringLiteral("szorzótábla.ini"));
    TovábbiBeállítások opciók(BeállításTár::fájlban(út));
    {
        // Each window lives in its own block, so it is destroyed before the stored values are
        // checked.
        form_tovabbi ablak(opciók);
        ablak.show();
        QVERIFY(QTest::qWaitForWindowActive(&ablak));
        QCOMPARE(ablak.windowTitle(), QStringLiteral("Zimzom Szorzótábla - További beállítások"));
        QVERIFY(!ablak.kattintás_jelölő()->isChecked());
        QVERIFY(!ablak.ismétlés_jelölő()->isChecked());
        // Focus must start on the click box, because the Space below is meant to tick it.
        QCOMPARE(QApplication::focusWidget(), ablak.kattintás_jelölő());
        billentyű(Qt::Key_Space);
        QVERIFY(ablak.kattintás_jelölő()->isChecked());
        billentyű(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ablak.ismétlés_jelölő());
        // Return with focus on the repetition box accepts the dialog instead of ticking the box,
        // which the check below confirms.
        billentyű(Qt::Key_Return);
        QVERIFY(!ablak.isVisible());
        QCOMPARE(ablak.result(), int(QDialog::Accepted));
    }
    QVERIFY(opciók.kattintás());
    QVERIFY(!opciók.ismétlés());
    // A fresh object over the same file shows OK wrote to the file, not only to opciók.
    QVERIFY(TovábbiBeállítások(BeállításTár::fájlban(út)).kattintás());

    {
        form_tovabbi ablak(opciók);
        ablak.show();
        QVERIFY(QTest::qWaitForWindowActive(&ablak));
        QVERIFY(ablak.kattintás_jelölő()->isChecked());
        // Space clears the click box, then Tab and Space tick the repetition box, so both differ
        // from what is stored before Escape.
        billentyű(Qt::Key_Space);
        billentyű(Qt::Key_Tab);
        billentyű(Qt::Key_Space);
        QVERIFY(ablak.ismétlés_jelölő()->isChecked());
        billentyű(Qt::Key_Escape);
        QCOMPARE(ablak.result(), int(QDialog::Rejected));
    }
    // "Mégsem" stored nothing.
    const TovábbiBeállítások tárolt(BeállításTár::fájlban(út));
    QVERIFY(tárolt.kattintás());
    QVERIFY(!tárolt.ismétlés());
    // The rejected dialog also left opciók itself unchanged.
    QVERIFY(opciók.kattintás());
}

QTEST_MAIN(tst_form_tovabbi)
#include "tst_form_tovabbi.moc"
