// SPDX-License-Identifier: GPL-3.0-or-later
// A tile's drag runs an event loop of its own, and a busy X server can hand
// another tile a press inside it. That press must not start a second drag
// inside the first: the toolkit keeps one drag at a time, and when the inner
// one ended the outer one went on with the drag object the inner one had
// freed (the monkey test's crash). Needs the X server's drag: run on Xvfb.
#include "kepdoboz.h"

#include <QDrag>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

class tst_kepdoboz_huzas : public QObject
{
    Q_OBJECT

private slots:
    void huzas_kozben_nem_indul_masik();
};

void tst_kepdoboz_huzas::huzas_kozben_nem_indul_masik()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the drag needs an X server");
    QWidget ablak;
    ablak.resize(400, 200);
    KepDoboz első(&ablak);
    KepDoboz második(&ablak);
    első.setGeometry(10, 10, 80, 80);
    második.setGeometry(200, 10, 80, 80);
    első.húzható_beállít(true);
    második.húzható_beállít(true);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));

    // Escape ends whatever drag is on, so a second one cannot hang the test.
    QTimer megszakító;
    connect(&megszakító, &QTimer::timeout, &ablak, [&ablak] { QTest::keyClick(&ablak, Qt::Key_Escape); });
    int belső_húzások = -1;
    QTimer::singleShot(50, &ablak, [&] {
        megszakító.start(100);
        QTest::mousePress(&második, Qt::LeftButton, {}, QPoint(5, 5));
        belső_húzások = int(második.findChildren<QDrag *>().size());
    });
    QTest::mousePress(&első, Qt::LeftButton, {}, QPoint(5, 5));
    megszakító.stop();
    QCOMPARE(belső_húzások, 0);
}

QTEST_MAIN(tst_kepdoboz_huzas)
#include "tst_kepdoboz_huzas.moc"
