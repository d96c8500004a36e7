// SPDX-License-Identifier: GPL-3.0-or-later
// The main window plays the game it owns: a judgement shows in the row, on
// "Kész", in the statistics line and as a beep; a right answer opens the
// congratulation window; the half-second timer runs the automatic check; the
// game hears when another window opens over it; the keys and the settings'
// OK reach it. The rules themselves are tst_jatek's.
#include "beallitas_kapcsolo.h"
#include "foablak_proba.h"
#include "form_beall.h"
#include "kepdoboz.h"
#include "modalis_valaszolo.h"
#include "tarfajl_seged.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_jatek_ablak : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void itelet_a_kijelzon();
    void helyes_valasz_gratulacioval();
    void rossz_valasz_gratulacio_nelkul();
    void automatikus_kesz_gratulacioval();
    void automatikus_kesz_fel_masodperc_mulva();
    void masik_ablak_alatt_a_jatek_tudja();
    void beallitasok_ok_uj_feladat();
    void billentyuk();
};

void tst_jatek_ablak::init()
{
    // A fresh install each time: one test confirms settings.
    QDir(QFileInfo(tárfájl()).absolutePath()).removeRecursively();
}

void tst_jatek_ablak::itelet_a_kijelzon()
{
    FőablakPróba p([](BeallitasKezelo &b) { gratulációt_kapcsol(b, false); });
    form_szorzotabla &a = *p.ablak;
    KepDoboz *rossz = p.csempe(false);
    a.ledob(p.rés(), rossz);
    a.kész_gomb()->click();
    QCOMPARE(p.sípolások, 1);
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 0    Hiba: 1"));
    // The wrong tile stays in the gap and the button waits for a new drop.
    QVERIFY(rossz->isHidden());
    QCOMPARE(p.rés_doboz()->látható_szöveg(), rossz->tag());
    QVERIFY(!a.kész_gomb()->isEnabled());

    a.ledob(p.rés(), p.csempe(true));
    QVERIFY(!rossz->isHidden());
    QVERIFY(a.kész_gomb()->isEnabled());
    a.kész_gomb()->click();
    QCOMPARE(p.sípolások, 1);
    QVERIFY(a.kijelző()->text().startsWith(QStringLiteral("Megoldva: 1    Hiba: 1  Egy feladatra jutó idő: ")));
    // The next task at once: an empty gap, every tile in the row.
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(p.rés_doboz()->látható_szöveg().isEmpty());
    QVERIFY(!a.kész_gomb()->isEnabled());
    for (int i = 0; i < 5; ++i) {
        if (i != p.rés())
            QCOMPARE(a.feladat_elem(i)->látható_szöveg(), a.feladvány().elem(i));
    }
}

// The congratulation opens from inside the click that judged the row, and
// the click returns with it still open: no loop of its own ran inside the
// game's action. The next task and the counter come once it has closed.
void tst_jatek_ablak::helyes_valasz_gratulacioval()
{
    FőablakPróba p;  // congratulations are on in a fresh store
    form_szorzotabla &a = *p.ablak;
    const QString régi = a.feladvány().helyes;
    QSignalSpy új_feladat(&a.játék(), &Jatek::feladat_valtozott);
    a.ledob(p.rés(), p.csempe(true));
    a.kész_gomb()->click();

    const QPointer<QDialog> gratuláció = a.gratuláció_ablak();
    QVERIFY(gratuláció);
    QVERIFY(gratuláció->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), gratuláció.data());
    QCOMPARE(gratuláció->windowTitle(), QStringLiteral("Zimzom Szorzótábla"));
    QVERIFY(a.játék().gratulál());
    QCOMPARE(a.megoldva(), 0);
    QCOMPARE(új_feladat.size(), 0);
    QCOMPARE(a.feladvány().helyes, régi);
    QVERIFY(!a.kész_gomb()->isEnabled());
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 0    Hiba: 0"));

    // It closes itself after a second and a half, and is gone after that.
    QTRY_VERIFY_WITH_TIMEOUT(!gratuláció, 5000);
    QVERIFY(!a.játék().gratulál());
    QCOMPARE(új_feladat.size(), 1);
    QCOMPARE(a.megoldva(), 1);
    QVERIFY(a.kijelző()->text().startsWith(QStringLiteral("Megoldva: 1    Hiba: 0")));
    QCOMPARE(p.rejtett_csempék(), 0);
}

// A wrong answer, with congratulations on, by the button and by the
// automatic check: a beep and no congratulation.
void tst_jatek_ablak::rossz_valasz_gratulacio_nelkul()
{
    for (const bool autokész : {false, true}) {
        FőablakPróba p([autokész](BeallitasKezelo &b) { autokészt_kapcsol(b, autokész); });
        form_szorzotabla &a = *p.ablak;
        a.ledob(p.rés(), p.csempe(false));
        if (autokész)
            QTRY_COMPARE_WITH_TIMEOUT(p.sípolások, 1, 3000);
        else
            a.kész_gomb()->click();
        QCOMPARE(p.sípolások, 1);
        QVERIFY(!a.gratuláció_ablak());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!a.játék().gratulál());
        QCOMPARE(a.hibák(), 1);
    }
}

// The automatic check's tick that judges a right row returns with the
// congratulation open; the row cannot be judged again meanwhile.
void tst_jatek_ablak::automatikus_kesz_gratulacioval()
{
    FőablakPróba p([](BeallitasKezelo &b) { autokészt_kapcsol(b, true); });
    form_szorzotabla &a = *p.ablak;
    QSignalSpy lejárt(a.automatikus_kész(), &QTimer::timeout);
    a.ledob(p.rés(), p.csempe(true));
    QTRY_VERIFY_WITH_TIMEOUT(a.gratuláció_ablak(), 3000);
    QCOMPARE(lejárt.size(), 1);
    QVERIFY(a.játék().gratulál());
    QCOMPARE(a.megoldva(), 0);
    a.kész();
    QMetaObject::invokeMethod(a.gratuláció_ablak(), "accept");
    QTRY_VERIFY(!a.gratuláció_ablak());
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(a.hibák(), 0);
    QVERIFY(!a.automatikus_kész()->isActive());
}

void tst_jatek_ablak::automatikus_kesz_fel_masodperc_mulva()
{
    FőablakPróba p([](BeallitasKezelo &b) { autokészt_kapcsol(b, true); });
    form_szorzotabla &a = *p.ablak;
    const QTimer *óra = a.automatikus_kész();
    QSignalSpy lejárt(óra, &QTimer::timeout);
    a.ledob(p.rés(), p.csempe(false));
    // Armed for one half second and nothing judged yet. How early a coarse
    // timer fires is Qt's business, so no clock is read here.
    QVERIFY(óra->isActive());
    QVERIFY(óra->isSingleShot());
    QCOMPARE(óra->interval(), 500);
    QCOMPARE(p.sípolások, 0);
    QCOMPARE(a.hibák(), 0);
    // Judged by the timer's one tick.
    QTRY_COMPARE_WITH_TIMEOUT(p.sípolások, 1, 3000);
    QCOMPARE(lejárt.size(), 1);
    QCOMPARE(a.hibák(), 1);
    QVERIFY(!a.automatikus_kész()->isActive());
    QVERIFY(!a.kész_gomb()->isEnabled());
}

// The settings, help and About windows: while one is open the game knows it
// (a pending check waits for the child), and once it is closed, not any more.
void tst_jatek_ablak::masik_ablak_alatt_a_jatek_tudja()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    for (const char *menüpont : {"menü_Beállítások", "menü_Súgó", "menü_Névjegy"}) {
        bool nyitva_tudta = false;
        ModálisVálaszoló válaszoló([&](QWidget *modális) {
            nyitva_tudta = a.játék().másik_ablak_nyitva();
            QMetaObject::invokeMethod(modális, "reject");
        });
        a.findChild<QAction *>(QString::fromUtf8(menüpont))->trigger();
        // The menu's action returns with the window up; another opens
        // nothing more while it is.
        QVERIFY2(a.játék().másik_ablak_nyitva(), menüpont);
        for (const char *más : {"menü_Beállítások", "menü_Súgó", "menü_Névjegy"})
            a.findChild<QAction *>(QString::fromUtf8(más))->trigger();
        QTRY_COMPARE(válaszoló.látott(), 1);
        QVERIFY2(!válaszoló.beragadt(), menüpont);
        QVERIFY2(nyitva_tudta, menüpont);
        QTRY_VERIFY2(!a.játék().másik_ablak_nyitva(), menüpont);
    }
}

// OK in the settings starts a new task with the new settings at once; the
// counters keep counting and a pending check goes with the old task.
void tst_jatek_ablak::beallitasok_ok_uj_feladat()
{
    FőablakPróba p([](BeallitasKezelo &b) {
        autokészt_kapcsol(b, true);
        gratulációt_kapcsol(b, false);
    });
    form_szorzotabla &a = *p.ablak;
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    a.ledob(p.rés(), p.csempe(true));
    QVERIFY(a.automatikus_kész()->isActive());
    ModálisVálaszoló válaszoló([](QWidget *modális) {
        auto *d = qobject_cast<form_beall *>(modális);
        QVERIFY(d);
        d->maximum_lista()->setCurrentIndex(17);
        d->válaszszám_lista()->setCurrentIndex(0);
        d->ok_gomb()->click();
    });
    a.findChild<QAction *>(QStringLiteral("menü_Beállítások"))->trigger();
    QTRY_COMPARE(válaszoló.látott(), 1);
    QVERIFY(!válaszoló.beragadt());
    QCOMPARE(a.max_szorzó(), 20);
    QCOMPARE(a.csempék_száma(), 2);
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(!a.automatikus_kész()->isActive());
    QVERIFY(!a.kész_gomb()->isEnabled());
    QCOMPARE(a.hibák(), 1);
    QCOMPARE(a.megoldva(), 0);
}

void tst_jatek_ablak::billentyuk()
{
    FőablakPróba p([](BeallitasKezelo &b) { gratulációt_kapcsol(b, false); });
    form_szorzotabla &a = *p.ablak;
    a.show();
    a.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a));

    // Enter does nothing while "Kész" is disabled, and presses it otherwise.
    QTest::keyClick(&a, Qt::Key_Return);
    QCOMPARE(a.hibák() + a.megoldva(), 0);
    a.ledob(p.rés(), p.csempe(false));
    QTest::keyClick(&a, Qt::Key_Return);
    QCOMPARE(a.hibák(), 1);
    a.ledob(p.rés(), p.csempe(true));
    QTest::keyClick(&a, Qt::Key_Enter);
    QCOMPARE(a.megoldva(), 1);

    // F2: a new task; the half-placed tile goes back.
    a.ledob(p.rés(), p.csempe(true));
    QTest::keyClick(&a, Qt::Key_F2);
    QCOMPARE(p.rejtett_csempék(), 0);
    QCOMPARE(a.megoldva(), 1);

    // F3 and F1 open the settings and the help, modally.
    for (const auto &[billentyű, felirat] : {std::pair{Qt::Key_F3, "Zimzom Szorzótábla - Dialog Caption"},
                                             std::pair{Qt::Key_F1, "Zimzom Szorzótábla - Súgó"}}) {
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        ModálisVálaszoló záró;
        QTest::keyClick(&a, billentyű);
        QTRY_COMPARE(záró.feliratok(), QStringList{QString::fromUtf8(felirat)});
        QTRY_VERIFY(!a.játék().másik_ablak_nyitva());
    }
}

QTEST_MAIN(tst_jatek_ablak)
#include "tst_jatek_ablak.moc"
