// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer window's own logic against a web component double: the title
// it shows while and after the start page loads, and its geometry.
#include "frmbrowser.h"
#include "komponens_dupla.h"
#include "mertek.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QString dolgozik = QStringLiteral("Working...");

struct Ablak
{
    Ablak() : dupla(new KomponensDupla), ablak(dupla) {}

    QTimer *időzítő() const { return ablak.findChild<QTimer *>(QStringLiteral("timTimer")); }
    QWidget *lap() const { return dupla->widget(); }

    KomponensDupla *dupla;
    frmBrowser ablak;
};

QSizeF képernyő_twipben(const QSize &px)
{
    return QSizeF(twips::twipre(px.width()), twips::twipre(px.height()));
}

}  // namespace

class tst_ablak : public QObject
{
    Q_OBJECT

private slots:
    void cim_a_kezdolap_alatt_es_utan();
    void tetlen_elso_utemre_nincs_working();
    void helyreallitott_meret_data();
    void helyreallitott_meret();
    void margok_data();
    void margok();
    void kicsinyitve_es_aprora_huzva();
};

void tst_ablak::cim_a_kezdolap_alatt_es_utan()
{
    Ablak a;
    QSignalSpy címek(&a.ablak, &QWidget::windowTitleChanged);
    QCOMPARE(a.ablak.windowTitle(), QString());

    a.ablak.betölt(QStringLiteral("http://127.0.0.1:9/"));
    QCOMPARE(a.dupla->címek, QStringList{QStringLiteral("http://127.0.0.1:9/")});
    QCOMPARE(a.ablak.StartingAddress, QStringLiteral("http://127.0.0.1:9/"));
    QVERIFY(a.időzítő()->isActive());
    QCOMPARE(a.időzítő()->interval(), 5);
    QTRY_COMPARE(a.ablak.windowTitle(), dolgozik);

    // A download finishing while the start page still loads shows its name
    // until the next tick finds the component busy again.
    a.dupla->név = QStringLiteral("Keret");
    a.dupla->kész();
    QCOMPARE(a.ablak.windowTitle(), QStringLiteral("Keret"));
    QTRY_COMPARE(a.ablak.windowTitle(), dolgozik);

    a.dupla->név = QStringLiteral("Kezdőlap");
    a.dupla->foglalt = false;
    QTRY_COMPARE(a.ablak.windowTitle(), QStringLiteral("Kezdőlap"));
    QVERIFY(!a.időzítő()->isActive());

    // From now on only finished downloads change the title; with the timer
    // stopped for good, "Working..." cannot come back even while busy.
    a.dupla->foglalt = true;
    a.dupla->név = QStringLiteral("Második lap");
    a.dupla->kész();
    QCOMPARE(a.ablak.windowTitle(), QStringLiteral("Második lap"));
    QVERIFY(!a.időzítő()->isActive());

    QStringList sorrend;
    for (const QList<QVariant> &jel : std::as_const(címek))
        sorrend << jel.at(0).toString();
    QCOMPARE(sorrend, (QStringList{dolgozik, QStringLiteral("Keret"), dolgozik,
                                   QStringLiteral("Kezdőlap"), QStringLiteral("Második lap")}));
    QCOMPARE(a.dupla->címek.size(), 1);
}

void tst_ablak::tetlen_elso_utemre_nincs_working()
{
    Ablak a;
    a.dupla->foglalt = false;
    a.dupla->név = QStringLiteral("Gyors lap");
    QSignalSpy címek(&a.ablak, &QWidget::windowTitleChanged);

    a.ablak.betölt(QStringLiteral("http://127.0.0.1:9/"));
    QTRY_COMPARE(a.ablak.windowTitle(), QStringLiteral("Gyors lap"));
    QVERIFY(!a.időzítő()->isActive());
    QCOMPARE(címek.size(), 1);
}

void tst_ablak::helyreallitott_meret_data()
{
    QTest::addColumn<QSize>("képernyő");
    QTest::addColumn<QRect>("helyreállítva");

    // 0.9 of the screen, rounded to whole pixels, then centred by that size.
    QTest::newRow("800x600") << QSize(800, 600) << QRect(40, 30, 720, 540);
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(51, 39, 922, 691);
    QTest::newRow("1366x768") << QSize(1366, 768) << QRect(69, 39, 1229, 691);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(96, 54, 1728, 972);
    QTest::newRow("640x480") << QSize(640, 480) << QRect(32, 24, 576, 432);
}

void tst_ablak::helyreallitott_meret()
{
    QFETCH(QSize, képernyő);
    QFETCH(QRect, helyreállítva);

    Ablak a;
    a.ablak.képernyő_forrás([képernyő] { return képernyő_twipben(képernyő); });
    a.ablak.betölt(QStringLiteral("http://127.0.0.1:9/"));

    QVERIFY(a.ablak.isVisible());
    QVERIFY(a.ablak.isMaximized());
    QCOMPARE(a.ablak.normalGeometry(), helyreállítva);

    // Only the page shows: no toolbar, address label or address box.
    const QList<QWidget *> gyerekek = a.ablak.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(gyerekek, QList<QWidget *>{a.lap()});
}

void tst_ablak::margok_data()
{
    QTest::addColumn<QSize>("kliens");
    QTest::addColumn<QRect>("lap");

    // 50 twips are 3⅓ pixels: the page starts at 3 and is 100 twips smaller.
    QTest::newRow("restored 800x600") << QSize(720, 540) << QRect(3, 3, 713, 533);
    QTest::newRow("wide and low") << QSize(1000, 120) << QRect(3, 3, 993, 113);
    QTest::newRow("narrow and high") << QSize(150, 700) << QRect(3, 3, 143, 693);
    QTest::newRow("just room") << QSize(8, 8) << QRect(3, 3, 1, 1);
    QTest::newRow("narrower than margins") << QSize(5, 300) << QRect(3, 3, 0, 293);
    QTest::newRow("lower than margins") << QSize(300, 4) << QRect(3, 3, 293, 0);
    QTest::newRow("one pixel") << QSize(1, 1) << QRect(3, 3, 0, 0);
}

void tst_ablak::margok()
{
    QFETCH(QSize, kliens);
    QFETCH(QRect, lap);

    Ablak a;
    a.dupla->foglalt = false;
    a.ablak.betölt(QStringLiteral("http://127.0.0.1:9/"));
    a.ablak.showNormal();
    a.ablak.resize(kliens);
    QTRY_COMPARE(a.ablak.size(), kliens);
    QTRY_COMPARE(a.lap()->geometry(), lap);
}

void tst_ablak::kicsinyitve_es_aprora_huzva()
{
    Ablak a;
    a.ablak.betölt(QStringLiteral("http://127.0.0.1:9/"));
    QTRY_COMPARE(a.ablak.windowTitle(), dolgozik);

    a.ablak.showMinimized();
    QTRY_VERIFY(a.ablak.isMinimized());
    a.ablak.resize(1, 1);
    QTRY_COMPARE(a.lap()->size(), QSize(0, 0));

    // The window goes on working: the start page still finishes.
    a.dupla->név = QStringLiteral("Kezdőlap");
    a.dupla->foglalt = false;
    QTRY_COMPARE(a.ablak.windowTitle(), QStringLiteral("Kezdőlap"));

    // Restored and pulled large again, the page fills it as before.
    a.ablak.showNormal();
    a.ablak.resize(400, 300);
    QTRY_COMPARE(a.lap()->geometry(), QRect(3, 3, 393, 293));
}

QTEST_MAIN(tst_ablak)
#include "tst_ablak.moc"
