// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a mouse and through a screen reader: the keyboard route
// and the accessible tree of the main window, played in process. Every step
// must leave the game exactly where the same step by drag and click does.
#include "ablakminta.h"
#include "beallitas_kapcsolo.h"
#include "beallitas_kezelo.h"
#include "billentyu_ut.h"
#include "felolvasas.h"
#include "foablak_proba.h"
#include "kattinthato_cimke.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTest>

class tst_billentyu_ut : public QObject
{
    Q_OBJECT

private slots:
    void ugyanaz_mint_egerrel_data();
    void ugyanaz_mint_egerrel();
    void tab_csak_a_sor_es_a_kesz();
    void nyilak_data();
    void nyilak();
    void fokusz_uj_feladatnal_es_rossz_valasz_utan();
    void fokuszjel_es_rossz_szam_latszik();
    void akadalymentes_fa();
    void kepernyoolvasoval_jatszva();
    void hir_a_fokuszalt_csempen_ujra();
};

namespace {

void megmutat(form_szorzotabla &a)
{
    a.show();
    a.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a));
}

int index_of(const form_szorzotabla &a, const QWidget *w)
{
    for (int i = 0; i < a.csempék_száma(); ++i) {
        if (a.csempe(i) == w)
            return i;
    }
    return -1;
}

void billentyű(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}

// The game's state as the child sees it, the same for any task.
QString állapot(const FőablakPróba &p)
{
    const form_szorzotabla &a = *p.ablak;
    const QString résben = p.rés_doboz()->látható_szöveg();
    const QString helyes = a.feladvány().elem(p.rés());
    return QStringLiteral("rés=%1 rejtett=%2 kész=%3 óra=%4 megoldva=%5 hiba=%6 sípol=%7 piros=%8")
        .arg(résben.isEmpty() ? "üres" : résben == helyes ? "jó" : "rossz")
        .arg(p.rejtett_csempék())
        .arg(a.kész_gomb()->isEnabled())
        .arg(a.automatikus_kész()->isActive())
        .arg(a.megoldva())
        .arg(a.hibák())
        .arg(p.sípolások)
        .arg(p.rés_doboz()->hibás());
}

// Settings of the window under test: no congratulation window in the way.
std::function<void(BeallitasKezelo &)> beállítva(bool autokész = false)
{
    return [autokész](BeallitasKezelo &b) {
        gratulációt_kapcsol(b, false);
        autokészt_kapcsol(b, autokész);
    };
}

QAccessibleInterface *elérés(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// The marks of a picture: how many pixels carry the colour.
int képpontok(QWidget *w, const QColor &szín)
{
    const QImage kép = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < kép.height(); ++y) {
        for (int x = 0; x < kép.width(); ++x)
            n += kép.pixelColor(x, y) == szín ? 1 : 0;
    }
    return n;
}

}  // namespace

// Steps: "jó" / "rossz" / "rossz2" place the right or a wrong tile, "vissza"
// and "töröl" take it back, "kész" checks. By keys: focus the tile and press
// Space, Backspace, Delete, Enter; by mouse: the drop, the click on the gap
// and the button.
void tst_billentyu_ut::ugyanaz_mint_egerrel_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<bool>("autokész");

    QTest::newRow("right answer") << QStringList{"jó", "kész"} << false;
    QTest::newRow("wrong, then right") << QStringList{"rossz", "kész", "jó", "kész"} << false;
    QTest::newRow("a second tile replaces the first") << QStringList{"rossz", "rossz2", "jó"} << false;
    QTest::newRow("Backspace takes back a wrong one") << QStringList{"rossz", "kész", "vissza", "jó"} << false;
    QTest::newRow("Delete takes back") << QStringList{"jó", "töröl", "töröl"} << false;
    QTest::newRow("automatic check armed") << QStringList{"rossz", "jó", "vissza"} << true;
}

void tst_billentyu_ut::ugyanaz_mint_egerrel()
{
    QFETCH(QStringList, lépések);
    QFETCH(bool, autokész);

    QStringList állapotok[2];
    for (const bool kulcsokkal : {true, false}) {
        FőablakPróba p(beállítva(autokész));
        form_szorzotabla &a = *p.ablak;
        megmutat(a);
        for (const QString &lépés : std::as_const(lépések)) {
            KepDoboz *csempe = nullptr;
            if (lépés == "jó") {
                csempe = p.csempe(true);
            } else if (lépés.startsWith("rossz")) {
                int kihagy = lépés == "rossz2" ? 1 : 0;
                for (int i = 0; i < a.csempék_száma() && !csempe; ++i) {
                    KepDoboz *c = a.csempe(i);
                    if (!c->isHidden() && c != p.csempe(true) && kihagy-- == 0)
                        csempe = c;
                }
            }
            if (csempe && kulcsokkal) {
                csempe->setFocus();
                billentyű(Qt::Key_Space);
            } else if (csempe) {
                a.ledob(p.rés(), csempe);
            } else if (lépés == "vissza" || lépés == "töröl") {
                if (kulcsokkal)
                    billentyű(lépés == "vissza" ? Qt::Key_Backspace : Qt::Key_Delete);
                else
                    a.feladatra_kattint(p.rés());
            } else if (lépés == "kész") {
                if (kulcsokkal)
                    billentyű(Qt::Key_Return);
                else
                    a.kész_gomb()->click();
            }
            állapotok[kulcsokkal ? 0 : 1] << lépés + ": " + állapot(p);
        }
    }
    QCOMPARE(állapotok[0], állapotok[1]);
}

// Tab stops at the tile row and at "Kész" while it can judge, nowhere else.
void tst_billentyu_ut::tab_csak_a_sor_es_a_kesz()
{
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    KepDoboz *első = a.csempe(0);
    QCOMPARE(QApplication::focusWidget(), első);
    billentyű(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), első);  // "Kész" is off: nowhere to go

    billentyű(Qt::Key_Right);
    KepDoboz *második = a.csempe(1);
    QCOMPARE(QApplication::focusWidget(), második);
    billentyű(Qt::Key_Space);
    QVERIFY(második->isHidden());
    KepDoboz *szomszéd = qobject_cast<KepDoboz *>(QApplication::focusWidget());
    QCOMPARE(index_of(a, szomszéd), 2);  // the next tile to the right

    QWidgetList megállók;
    for (int i = 0; i < 4; ++i) {
        billentyű(i % 2 ? Qt::Key_Backtab : Qt::Key_Tab);
        megállók << QApplication::focusWidget();
    }
    QCOMPARE(megállók, (QWidgetList{a.kész_gomb(), szomszéd, a.kész_gomb(), szomszéd}));
}

void tst_billentyu_ut::nyilak_data()
{
    QTest::addColumn<int>("kezdet");
    QTest::addColumn<int>("lerakott");  // the tile in the gap, -1 none
    QTest::addColumn<QList<int>>("billentyűk");
    QTest::addColumn<int>("cél");

    QTest::newRow("right") << 0 << -1 << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("down as right") << 2 << -1 << QList<int>{Qt::Key_Down} << 3;
    QTest::newRow("left, up") << 4 << -1 << QList<int>{Qt::Key_Left, Qt::Key_Up} << 2;
    QTest::newRow("no wrap at the start") << 0 << -1 << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("no wrap at the end") << 5 << -1 << QList<int>{Qt::Key_Right} << 5;
    QTest::newRow("home, end") << 3 << -1 << QList<int>{Qt::Key_Home, Qt::Key_End} << 5;
    QTest::newRow("over the placed tile") << 0 << 1 << QList<int>{Qt::Key_Right} << 2;
    QTest::newRow("back over it") << 2 << 1 << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("end is the last shown") << 0 << 5 << QList<int>{Qt::Key_End} << 4;
}

void tst_billentyu_ut::nyilak()
{
    QFETCH(int, kezdet);
    QFETCH(int, lerakott);
    QFETCH(QList<int>, billentyűk);
    QFETCH(int, cél);

    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    QCOMPARE(a.csempék_száma(), 6);
    if (lerakott >= 0)
        a.ledob(p.rés(), a.csempe(lerakott));
    a.csempe(kezdet)->setFocus();
    for (const int k : std::as_const(billentyűk))
        billentyű(Qt::Key(k));
    QCOMPARE(index_of(a, QApplication::focusWidget()), cél);
    QVERIFY(!a.kész_gomb()->hasFocus());
}

void tst_billentyu_ut::fokusz_uj_feladatnal_es_rossz_valasz_utan()
{
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);

    // Wrong, from "Kész": it goes off, and the focus returns to the row.
    p.csempe(false)->setFocus();
    billentyű(Qt::Key_Space);
    billentyű(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), a.kész_gomb());
    billentyű(Qt::Key_Space);
    QCOMPARE(a.hibák(), 1);
    auto *itt = qobject_cast<KepDoboz *>(QApplication::focusWidget());
    QVERIFY(itt && index_of(a, itt) >= 0 && !itt->isHidden());
    QVERIFY(itt->accessibleDescription().startsWith(QStringLiteral("Nem jó, próbáld újra! Megoldva: 0, Hiba: 1.")));

    // Right: the next task starts at its first tile and is read out with the news.
    p.csempe(true)->setFocus();
    billentyű(Qt::Key_Space);
    billentyű(Qt::Key_Return);
    QCOMPARE(a.megoldva(), 1);
    QCOMPARE(QApplication::focusWidget(), a.csempe(0));
    const QString hír = a.csempe(0)->accessibleDescription();
    QVERIFY2(hír.startsWith(QStringLiteral("Jó válasz! Megoldva: 1, Hiba: 1")), qPrintable(hír));
    QVERIFY2(hír.endsWith(QStringLiteral("hiányzik. 1. válaszlehetőség a 6 közül")), qPrintable(hír));

    // Moving on: the news stays behind, the tile reads plain.
    billentyű(Qt::Key_Right);
    QCOMPARE(a.csempe(0)->accessibleDescription(), QStringLiteral("1. válaszlehetőség a 6 közül"));
    QCOMPARE(a.csempe(1)->accessibleDescription(), QStringLiteral("2. válaszlehetőség a 6 közül"));

    // A new game from the menu also starts at the first tile.
    QTest::keyClick(&a, Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), a.csempe(0));
}

void tst_billentyu_ut::fokuszjel_es_rossz_szam_latszik()
{
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    // A mouse player sees no mark; the first key shows it on the focused tile.
    QCOMPARE(képpontok(a.csempe(0), ablakminta::fókusz_szín), 0);
    billentyű(Qt::Key_Right);
    const int v = a.csempe(1)->fókuszjel_szélesség();
    QVERIFY(v >= 4);
    // A band v pixels wide on each of the four sides.
    const QSize m = a.csempe(1)->size();
    QVERIFY(képpontok(a.csempe(1), ablakminta::fókusz_szín) >= 2 * v * (m.width() + m.height() - 2 * v));
    QCOMPARE(képpontok(a.csempe(0), ablakminta::fókusz_szín), 0);

    // A wrong number stays red in the gap until it is replaced or taken back.
    KepDoboz *rés = p.rés_doboz();
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    QVERIFY(képpontok(rés, ablakminta::hiba_szín) > 0);
    a.ledob(p.rés(), p.csempe(true));
    QCOMPARE(képpontok(rés, ablakminta::hiba_szín), 0);
    a.feladatra_kattint(p.rés());
    a.ledob(p.rés(), p.csempe(false));
    a.kész();
    QVERIFY(képpontok(rés, ablakminta::hiba_szín) > 0);
    a.feladatra_kattint(p.rés());
    QCOMPARE(képpontok(rés, ablakminta::hiba_szín), 0);
}

// What a screen reader walks: in the order the eye reads, the task as one
// sentence over its boxes, the tiles as buttons named by their numbers.
void tst_billentyu_ut::akadalymentes_fa()
{
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    QAccessibleInterface *terület = elérés(a.centralWidget());
    QVERIFY(terület);
    QStringList sorok;
    for (int i = 0; i < terület->childCount(); ++i) {
        QAccessibleInterface *c = terület->child(i);
        QCOMPARE(terület->indexOfChild(c), i);
        QCOMPARE(c->parent()->object(), a.centralWidget());
        if (c->role() == QAccessible::Button && c->object() != a.kész_gomb())
            sorok << QStringLiteral("csempe");
        else
            sorok << c->text(QAccessible::Name);
    }
    QStringList elemek;
    for (int i = 0; i < 5; ++i)
        elemek << a.feladat_elem(i)->látható_szöveg();
    const QString mondat = felolvasas::feladat_mondat(elemek);
    QVERIFY(mondat.contains(QStringLiteral(" hiányzik")) || mondat.startsWith(QStringLiteral("hiányzik")));
    QCOMPARE(sorok, (QStringList{"Helyezd a hiányzó elemet a helyére!", mondat, "csempe", "csempe", "csempe",
                                 "csempe", "csempe", "csempe", "Kész", felolvasas::statisztika(a.játék()),
                                 a.reklám()->text()}));
    // The statistics line reads without the blanks that space it for the eye.
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 0    Hiba: 0"));
    QCOMPARE(sorok.at(9), QStringLiteral("Megoldva: 0, Hiba: 0"));

    // The task node holds the five boxes; each knows it as its parent.
    QAccessibleInterface *feladat = terület->child(1);
    QCOMPARE(feladat->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface *doboz = feladat->child(i);
        QCOMPARE(doboz->object(), a.feladat_elem(i));
        QCOMPARE(doboz->parent(), feladat);
        QCOMPARE(doboz->role(), i == p.rés() ? QAccessible::Button : QAccessible::StaticText);
    }
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface *c = terület->child(2 + i);
        QCOMPARE(c->object(), a.csempe(i));
        QCOMPARE(c->text(QAccessible::Name), a.csempe(i)->tag());
        QVERIFY(c->state().focusable);
        QVERIFY(c->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(c->text(QAccessible::Description)
                    .endsWith(QStringLiteral("%1. válaszlehetőség a 6 közül").arg(i + 1)));
    }
}

// The press actions a screen reader offers play the game like a drop, a
// click on the gap and the button.
void tst_billentyu_ut::kepernyoolvasoval_jatszva()
{
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    const auto nyom = [](QObject *o) {
        elérés(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QAccessibleInterface *rés = elérés(p.rés_doboz());
    QCOMPARE(rés->text(QAccessible::Name), felolvasas::hiányzik);

    KepDoboz *rossz = p.csempe(false);
    nyom(rossz);
    QVERIFY(rossz->isHidden());
    QCOMPARE(rés->text(QAccessible::Name), rossz->tag());
    QVERIFY(a.kész_gomb()->isEnabled());
    nyom(a.kész_gomb());  // Qt's button animates the press first
    QTRY_COMPARE(a.hibák(), 1);
    QCOMPARE(rés->text(QAccessible::Description), felolvasas::rossz_rés_leírás);

    nyom(p.rés_doboz());  // takes the wrong tile back
    QVERIFY(!rossz->isHidden());
    QCOMPARE(rés->text(QAccessible::Name), felolvasas::hiányzik);
    QVERIFY(!p.rés_doboz()->hibás());
    QCOMPARE(rés->text(QAccessible::Description), felolvasas::rés_leírás);

    nyom(p.csempe(true));
    nyom(a.kész_gomb());
    QTRY_COMPARE(a.megoldva(), 1);
    QCOMPARE(p.sípolások, 1);
    // The task shown is the next one, with an empty gap.
    QCOMPARE(elérés(p.rés_doboz())->text(QAccessible::Name), felolvasas::hiányzik);
}

namespace {

// What the window tells assistive technology of the focus: the object and
// the accessible identity it is told under.
QList<std::pair<QObject *, QAccessible::Id>> fókuszok;

void fókuszt_jegyez(QAccessibleEvent *esemény)
{
    if (esemény->type() == QAccessible::Focus) {
        QAccessibleInterface *i = esemény->accessibleInterface();
        fókuszok << std::pair{esemény->object(), i ? QAccessible::uniqueId(i) : QAccessible::Id(0)};
    }
}

}  // namespace

// Orca 43 cannot read a description change from Qt 6.4 and takes a focus
// event for the object it stands on as no news: each piece of news is told
// as the focus arriving at the focused tile under a new identity, once per
// step, also when the focus did not move (a wrong answer).
void tst_billentyu_ut::hir_a_fokuszalt_csempen_ujra()
{
    // Assistive technology is on only where the platform has a bridge to it
    // (xcb with the accessibility bus, the Xvfb run of this test).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no accessibility bridge on this platform");
    FőablakPróba p(beállítva());
    form_szorzotabla &a = *p.ablak;
    megmutat(a);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    const QAccessible::UpdateHandler előző = QAccessible::installUpdateHandler(fókuszt_jegyez);
    const auto azonosító = [](QWidget *w) { return QAccessible::uniqueId(elérés(w)); };
    const auto elmondva = [&](QWidget *w, QAccessible::Id régi) {
        return std::any_of(fókuszok.cbegin(), fókuszok.cend(), [&](const auto &f) {
            return f.first == w && f.second != régi && f.second == azonosító(w);
        });
    };

    KepDoboz *rossz = p.csempe(false);
    rossz->setFocus();
    QApplication::processEvents();
    fókuszok.clear();
    billentyű(Qt::Key_Space);
    auto *itt = qobject_cast<KepDoboz *>(QApplication::focusWidget());
    QVERIFY(itt && itt != rossz);
    QAccessible::Id régi = azonosító(itt);
    QTRY_VERIFY(elmondva(itt, régi));
    QVERIFY(itt->accessibleDescription().startsWith(felolvasas::lerakva(a.játék())));

    // Wrong: the focus stays on the same tile, told again with the news.
    fókuszok.clear();
    régi = azonosító(itt);
    billentyű(Qt::Key_Return);
    QCOMPARE(a.hibák(), 1);
    QCOMPARE(QApplication::focusWidget(), itt);
    QTRY_VERIFY(elmondva(itt, régi));
    QCOMPARE(fókuszok.size(), 1);
    QVERIFY(itt->accessibleDescription().startsWith(QStringLiteral("Nem jó, próbáld újra! Megoldva: 0, Hiba: 1.")));

    // Backspace: the number is back in the row, told on the same tile.
    fókuszok.clear();
    régi = azonosító(itt);
    billentyű(Qt::Key_Backspace);
    QVERIFY(!rossz->isHidden());
    QTRY_VERIFY(elmondva(itt, régi));
    QVERIFY(itt->accessibleDescription().startsWith(felolvasas::visszavéve(rossz->tag(), a.játék())));

    // Another window over the game: news heard before it is not told again.
    a.billentyű_út()->másik_ablak();
    QVERIFY(a.billentyű_út()->hír().isEmpty());

    QAccessible::installUpdateHandler(előző);
}

QTEST_MAIN(tst_billentyu_ut)
#include "tst_billentyu_ut.moc"
