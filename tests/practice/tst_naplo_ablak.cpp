// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its answer history: a tile placed with the keyboard,
// by an assistive technology's action or by a drop is recorded as such; a history that cannot be written is
// said once in a line below the game, never in a modal window, and the game
// goes on with the window grown by that line.
#include "beallitas_kezelo.h"
#include "form_szorzotabla.h"
#include "kepdoboz.h"
#include "valasz_naplo.h"
#include "veletlen.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Ablak
{
    BeallitasKezelo beállítások{BeállításTár()};
    std::shared_ptr<ValaszNaplo> napló;
    std::unique_ptr<form_szorzotabla> ablak;

    explicit Ablak(const QString &út) : napló(std::make_shared<ValaszNaplo>(út))
    {
        beállítások.módosít(Beállítás::gratuláció, 0);
        form_szorzotabla::Kellékek k;
        k.óra = [] { return QDateTime(QDate(2026, 12, 12), QTime(9, 0)); };
        k.sípoló = [] {};
        k.kilépő = [] {};
        k.véletlen = std::make_shared<ÓraVéletlen>();
        k.napló = napló;
        ablak = std::make_unique<form_szorzotabla>(beállítások, k);
        ablak->show();
    }

    KepDoboz *csempe(bool helyes) const
    {
        const Feladvány &f = ablak->feladvány();
        for (int i = 0; i < ablak->csempék_száma(); ++i) {
            if ((ablak->csempe(i)->tag() == f.elem(f.hiányzó)) == helyes && !ablak->csempe(i)->isHidden())
                return ablak->csempe(i);
        }
        return nullptr;
    }
};

}  // namespace

class tst_naplo_ablak : public QObject
{
    Q_OBJECT

private slots:
    void elhelyezes_modja();
    void hiba_egy_sorban();

private:
    QTemporaryDir m_mappa;
};

void tst_naplo_ablak::elhelyezes_modja()
{
    Ablak a(m_mappa.filePath(QStringLiteral("mod.sqlite")));
    QVERIFY(QTest::qWaitForWindowActive(a.ablak.get()));
    KepDoboz *rossz = a.csempe(false);
    rossz->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    a.ablak->kész();
    // The press action a screen reader offers on a tile.
    QAccessibleInterface *másik = QAccessible::queryAccessibleInterface(a.csempe(false));
    QVERIFY(másik && másik->actionInterface());
    másik->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    a.ablak->kész();
    a.ablak->ledob(a.ablak->feladvány().hiányzó, a.csempe(true));
    a.ablak->kész();
    const QVector<Válasz> sorok = a.napló->sorok();
    QCOMPARE(sorok.size(), 3);
    QCOMPARE(sorok[0].mód, Elhelyezés::billentyű);
    QVERIFY(!sorok[0].jó);
    QCOMPARE(sorok[1].mód, Elhelyezés::akadálymentes);
    QVERIFY(!sorok[1].jó && !sorok[1].első);
    QCOMPARE(sorok[2].mód, Elhelyezés::húzás);
    QVERIFY(sorok[2].jó && !sorok[2].első);
    QVERIFY(!a.ablak->napló_sor());
}

void tst_naplo_ablak::hiba_egy_sorban()
{
    // A folder where the file should be: it cannot be opened.
    const QString út = m_mappa.filePath(QStringLiteral("mappa.sqlite"));
    QVERIFY(QDir().mkpath(út));
    Ablak a(út);
    const QSize előtte = a.ablak->size();
    const QRect játék = a.ablak->centralWidget()->geometry();
    for (int i = 0; i < 3; ++i) {
        a.ablak->ledob(a.ablak->feladvány().hiányzó, a.csempe(false));
        a.ablak->kész();
        QVERIFY(!QApplication::activeModalWidget());
        a.ablak->ledob(a.ablak->feladvány().hiányzó, a.csempe(true));
        a.ablak->kész();
    }
    QCOMPARE(a.ablak->megoldva(), 3);
    QCOMPARE(a.ablak->hibák(), 3);
    QVERIFY(a.ablak->napló_sor());
    QCOMPARE(a.ablak->napló_sor()->text(), ValaszNaplo::mondat(NaplóGond::nem_nyitható));
    QCOMPARE(a.napló->mondatok().size(), 1);
    QVERIFY(a.ablak->statusBar()->isVisible());
    QCOMPARE(a.ablak->width(), előtte.width());
    QVERIFY(a.ablak->height() > előtte.height());
    QTRY_COMPARE(a.ablak->centralWidget()->geometry(), játék);
    QVERIFY(a.ablak->statusBar()->geometry().top() >= játék.bottom());
    QVERIFY(a.ablak->statusBar()->geometry().bottom() < a.ablak->height());
    QCOMPARE(a.napló->várakozó(), 6);
}

QTEST_MAIN(tst_naplo_ablak)
#include "tst_naplo_ablak.moc"
