// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog from the keyboard: Tab enters each option group at its
// selected option and a screen reader names each list by its caption.
#include "beallitas_kezelo.h"
#include "beallitas_tar.h"
#include "form_beall.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class tst_beall_billentyuzet : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(BeállításTár().útvonal()); }
    void tab_a_kijelolt_opciora_data();
    void tab_a_kijelolt_opciora();
    void nyil_utan_az_uj_kijeloltre();
    void listak_cimkei();
};

namespace {

using Tárolt = QVector<std::pair<QString, QString>>;

// The focus stops from "Mégsem" once round the dialog, by real Tab presses.
QStringList tabbal_körbe(form_beall &d)
{
    QStringList megállók;
    d.mégsem_gomb()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        if (!f || f == d.mégsem_gomb())
            break;
        megállók << f->objectName();
    }
    return megállók;
}

void megmutat(form_beall &d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

}  // namespace

void tst_beall_billentyuzet::tab_a_kijelolt_opciora_data()
{
    QTest::addColumn<Tárolt>("tárolt");
    QTest::addColumn<QStringList>("megállók");

    QTest::newRow("fresh dialog")
        << Tárolt{}
        << QStringList{"Option_jatektip(0)", "Option_sztábla(1)", "Combo_max", "Check_gratula",
                       "Combo_válaszlehetőségekszáma", "Check_autokész", "Opt_művelet(0)", "OKButton"};
    QTest::newRow("last options, one table")
        << Tárolt{{"tip", "2"}, {"optsztabla", "0"}, {"optmuv", "2"}}
        << QStringList{"Option_jatektip(2)", "Option_sztábla(0)", "Combo_sztabla", "Check_gratula",
                       "Combo_válaszlehetőségekszáma", "Check_autokész", "Opt_művelet(2)", "OKButton"};
    QTest::newRow("middle options")
        << Tárolt{{"tip", "1"}, {"optmuv", "1"}}
        << QStringList{"Option_jatektip(1)", "Option_sztábla(1)", "Combo_max", "Check_gratula",
                       "Combo_válaszlehetőségekszáma", "Check_autokész", "Opt_művelet(1)", "OKButton"};
}

void tst_beall_billentyuzet::tab_a_kijelolt_opciora()
{
    QFETCH(Tárolt, tárolt);
    QFETCH(QStringList, megállók);
    if (!tárolt.isEmpty())
        QVERIFY(BeállításTár().ment(tárolt));

    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    megmutat(d);
    const int tip = d.játéktípus()->checkedId();
    const int sztabla = d.szorzótábla()->checkedId();
    const int művelet = d.művelet()->checkedId();
    QCOMPARE(tabbal_körbe(d), megállók);

    // Space on each stop of an option group leaves the setting as it was.
    for (QButtonGroup *cs : {d.játéktípus(), d.szorzótábla(), d.művelet()}) {
        cs->checkedButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cs->checkedButton(), Qt::Key_Space);
    }
    QCOMPARE(d.játéktípus()->checkedId(), tip);
    QCOMPARE(d.szorzótábla()->checkedId(), sztabla);
    QCOMPARE(d.művelet()->checkedId(), művelet);
}

// An arrow key moves the selection within the group; Tab then enters the
// group at the new choice.
void tst_beall_billentyuzet::nyil_utan_az_uj_kijeloltre()
{
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    megmutat(d);
    QRadioButton *első = d.findChild<QRadioButton *>(QStringLiteral("Option_jatektip(0)"));
    első->setFocus(Qt::TabFocusReason);
    QTest::keyClick(első, Qt::Key_Down);
    QCOMPARE(d.játéktípus()->checkedId(), 1);
    QCOMPARE(tabbal_körbe(d).value(0), QStringLiteral("Option_jatektip(1)"));
}

void tst_beall_billentyuzet::listak_cimkei()
{
    BeallitasKezelo b{BeállításTár()};
    form_beall d(b);
    megmutat(d);
    const std::pair<QComboBox *, QString> listák[] = {
        {d.tábla_lista(), QStringLiteral("A kiválasztott szorzótábla:")},
        {d.maximum_lista(), QStringLiteral("A szorzók maximális értéke:")},
        {d.válaszszám_lista(), QStringLiteral("A válaszlehetőségek száma:")},
    };
    for (const auto &[lista, felirat] : listák) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(lista);
        QVERIFY(i);
        QStringList címkék;
        for (const auto &[címke, kapcsolat] : i->relations(QAccessible::Label))
            címkék << címke->text(QAccessible::Name);
        // The frame around a list labels it too; its own caption must be
        // there, read with the value the list shows (a screen reader reads
        // a focused list by its label alone).
        const QString várt = felirat + QLatin1Char(' ') + lista->currentText();
        QVERIFY2(címkék.contains(várt), qPrintable(címkék.join(" | ")));
        lista->setCurrentIndex(lista->currentIndex() == 0 ? 1 : 0);
        címkék.clear();
        for (const auto &[címke, kapcsolat] : i->relations(QAccessible::Label))
            címkék << címke->text(QAccessible::Name);
        QVERIFY2(címkék.contains(felirat + QLatin1Char(' ') + lista->currentText()), qPrintable(címkék.join(" | ")));
    }
}

QTEST_MAIN(tst_beall_billentyuzet)
#include "tst_beall_billentyuzet.moc"
