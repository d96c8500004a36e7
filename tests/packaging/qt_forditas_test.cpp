// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts turn Hungarian even though the system locale of the test is
// English (LANG=C.UTF-8): the standard dialog buttons and the text fields'
// context menu are what a child meets.
#include "qt_forditas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

class qt_forditas_test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void szabvanyos_gombok_data();
    void szabvanyos_gombok();
    void helyi_menu();
};

// Fails at once without the Hungarian catalogue and checks that the locale is not Hungarian, so
// passing tests show the texts are forced rather than picked by locale. The catalogue is loaded
// here, before any slot builds a widget.
void qt_forditas_test::initTestCase()
{
    const QString katalógus = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_hu.qm");
    if (!QFileInfo::exists(katalógus))
        QFAIL(qPrintable(QStringLiteral("%1 is missing: install the Debian package qt6-translations-l10n").arg(katalógus)));
    QVERIFY(!QLocale::system().name().startsWith(QLatin1String("hu")));
    qt_fordítás_betölt(*QCoreApplication::instance());
}

void qt_forditas_test::szabvanyos_gombok_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("gomb");
    QTest::addColumn<QString>("felirat");
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << QStringLiteral("Mégse");
    QTest::newRow("Close") << QDialogButtonBox::Close << QStringLiteral("Bezárás");
    QTest::newRow("Yes") << QDialogButtonBox::Yes << QStringLiteral("&Igen");
    QTest::newRow("Help") << QDialogButtonBox::Help << QStringLiteral("Súgó");
}

// Builds a box with only that standard button. Its caption must match the catalogue's exactly,
// with the mnemonic ampersand included, as for Yes.
void qt_forditas_test::szabvanyos_gombok()
{
    QFETCH(QDialogButtonBox::StandardButton, gomb);
    QFETCH(QString, felirat);
    QDialogButtonBox doboz(gomb);
    QCOMPARE(doboz.button(gomb)->text(), felirat);
}

// createStandardContextMenu hands the menu to the caller, hence the unique_ptr. On failure, the
// message lists every caption found, joined by a bar.
void qt_forditas_test::helyi_menu()
{
    QLineEdit mező(QStringLiteral("42"));
    const std::unique_ptr<QMenu> menü(mező.createStandardContextMenu());
    QStringList feliratok;
    for (const QAction *a : menü->actions())
        feliratok << a->text().section(u'\t', 0, 0);  // without the shortcut
    QVERIFY2(feliratok.contains(QStringLiteral("&Visszavonás")), qPrintable(feliratok.join(u'|')));
    QVERIFY2(feliratok.contains(QStringLiteral("&Beillesztés")), qPrintable(feliratok.join(u'|')));
}

// Needs a full QApplication, since the tests build widgets.
QTEST_MAIN(qt_forditas_test)
#include "qt_forditas_test.moc"
