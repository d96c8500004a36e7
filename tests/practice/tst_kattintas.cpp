// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a tile by a click, for a hand that cannot hold a button down while
// moving. Off (the default): a press starts a drag at once and a click places
// nothing. On: a press and release without moving past the drag distance
// places the tile as a drop does, and the automatic check judges it; moving
// further still drags. Needs the X server's drag: run on Xvfb.
#include "beallitas_kapcsolo.h"
#include "foablak_proba.h"
#include "tovabbi_beallitasok.h"

#include <QApplication>
#include <QDrag>
#include <QTest>
#include <QTimer>

class tst_kattintas : public QObject
{
    Q_OBJECT

private slots:
    void kattintas_data();
    void kattintas();
};

void tst_kattintas::kattintas_data()
{
    QTest::addColumn<bool>("bekapcsolva");
    QTest::addColumn<bool>("helyes");   // the right tile, or a wrong one
    QTest::addColumn<bool>("mozdul");   // the pointer moves past the drag distance while pressed
    QTest::addColumn<bool>("lerakva");

    QTest::newRow("off: a press drags, a click places nothing") << false << true << false << false;
    QTest::newRow("on: a click places a wrong tile") << true << false << false << true;
    QTest::newRow("on: a click places the right tile") << true << true << false << true;
    QTest::newRow("on: moving past the drag distance drags") << true << true << true << false;
}

void tst_kattintas::kattintas()
{
    QFETCH(bool, bekapcsolva);
    QFETCH(bool, helyes);
    QFETCH(bool, mozdul);
    QFETCH(bool, lerakva);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the drag needs an X server");

    bool mentve = false;
    // The option first: the settings' load below reads it along with them.
    FőablakPróba p([&](BeallitasKezelo &b) {
        mentve = TovábbiBeállítások(b.tár()).ment(bekapcsolva, false);
        gratulációt_kapcsol(b, false);
        autokészt_kapcsol(b, true);
    });
    QVERIFY(mentve);
    form_szorzotabla &a = *p.ablak;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    KepDoboz *csempe = p.csempe(helyes);
    QVERIFY(csempe);

    // A drag runs its own event loop: seen from a timer and ended with
    // Escape, so a drag that starts cannot hang the test.
    bool húzás = false;
    QTimer figyelő;
    connect(&figyelő, &QTimer::timeout, csempe, [&] {
        if (!csempe->findChildren<QDrag *>().isEmpty()) {
            húzás = true;
            QTest::keyClick(csempe->window(), Qt::Key_Escape);
        }
    });
    figyelő.start(50);
    const QPoint itt(5, 5);
    const QPoint ott = itt + QPoint(mozdul ? 3 * QApplication::startDragDistance() : 0, 0);
    QTest::mousePress(csempe, Qt::LeftButton, {}, itt);
    if (mozdul)
        QTest::mouseMove(csempe, ott);
    QTest::mouseRelease(csempe, Qt::LeftButton, {}, ott);
    figyelő.stop();

    QCOMPARE(húzás, !bekapcsolva || mozdul);
    QCOMPARE(csempe->isHidden(), lerakva);
    QCOMPARE(p.rés_doboz()->látható_szöveg(), lerakva ? csempe->tag() : QString());
    if (lerakva) {
        // Judged by the automatic check, as a dropped tile is.
        QVERIFY(a.automatikus_kész()->isActive());
        QTRY_COMPARE(helyes ? a.megoldva() : a.hibák(), 1);
        QCOMPARE(helyes ? a.hibák() : a.megoldva(), 0);
    } else {
        QVERIFY(!a.kész_gomb()->isEnabled());
        QVERIFY(!a.automatikus_kész()->isActive());
        QCOMPARE(a.megoldva() + a.hibák(), 0);
    }
}

QTEST_MAIN(tst_kattintas)
#include "tst_kattintas.moc"
