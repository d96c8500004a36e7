// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout on a known screen, the menus, the maker line,
// and that drops and clicks on its boxes reach the game and show its row.
#include "beallitas_kapcsolo.h"
#include "elrendezes.h"
#include "foablak_proba.h"
#include "global.h"
#include "kattinthato_cimke.h"
#include "kepdoboz.h"
#include "lapnezo_helyettes.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <memory>

class tst_form_szorzotabla : public QObject
{
    Q_OBJECT

private slots:
    void init() { twips::képernyő_helyett(QSizeF(15360, 11520)); }  // 1024 × 768 pixels
    void cleanup();

    void elrendezes();
    void kepletek_a_mintapeldan();
    void csempesor_data();
    void csempesor();
    void betumeret_a_betualapra_data();
    void betumeret_a_betualapra();
    void indulaskor();
    void menuk();
    void ledobas_es_kattintas_data();
    void ledobas_es_kattintas();
    void valodi_ledobas_esemeny();
    void regi_feladat_csempeje();
    void reklam_sor_elinditja_a_lapnezot();
    void hianyzo_lapnezo();
    void bezaras_azonnal_kilep_data();
    void bezaras_azonnal_kilep();
};

void tst_form_szorzotabla::cleanup()
{
    twips::képernyő_helyett(QSizeF());
}

void tst_form_szorzotabla::elrendezes()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    const QRectF külső = twips::külső(&a);
    QCOMPARE(külső.width(), 13824.0);
    QCOMPARE(külső.left(), 768.0);
    QCOMPARE(külső.top(), 11520 / 2 - külső.height() / 2);

    const double W = twips::belső_méret(&a).width();
    const double H = twips::belső_méret(&a).height();
    const QRectF feladat = twips::téglalap(a.feladat_címke());
    const QRectF doboz0 = twips::téglalap(a.feladat_elem(0));
    QCOMPARE(doboz0.left(), 120.0);
    QCOMPARE(doboz0.top(), feladat.bottom());
    QCOMPARE(doboz0.width(), (W - 240) / 5);
    for (int i = 1; i < 5; ++i) {
        const QRectF előző = twips::téglalap(a.feladat_elem(i - 1));
        const QRectF doboz = twips::téglalap(a.feladat_elem(i));
        QCOMPARE(doboz.left(), előző.left() + a.feladat_elem(i - 1)->belső_szélesség());
        QCOMPARE(doboz.top(), doboz0.top());
        QCOMPARE(doboz.size(), doboz0.size());
    }

    // The tiles stand in their row, which spans the window's width.
    const QRectF sor = twips::téglalap(a.csempesor());
    QCOMPARE(sor.left(), 0.0);
    QCOMPARE(sor.width(), W);
    const QRectF csempe = twips::téglalap(a.csempe(0)).translated(sor.topLeft());
    QCOMPARE(a.csempe(0)->parentWidget(), a.csempesor());
    QCOMPARE(csempe.top(), doboz0.bottom() + 120);
    QCOMPARE(sor.height(), csempe.height());
    QCOMPARE(csempe.height(), 0.8 * doboz0.height());

    const QRectF kész = twips::téglalap(a.kész_gomb());
    QCOMPARE(kész.width(), W / 3);
    QCOMPARE(kész.center().x(), W / 2);
    QCOMPARE(kész.top(), csempe.bottom() + 120);
    QCOMPARE(kész.height(), 855.0);

    const QRectF kijelző = twips::téglalap(a.kijelző());
    const QRectF reklám = twips::téglalap(a.reklám());
    QCOMPARE(kijelző.top(), kész.bottom() + 120);
    QCOMPARE(reklám.top(), kijelző.bottom() + 120);
    QCOMPARE(kijelző.width(), W);
    QCOMPARE(reklám.width(), W);
    // The window is exactly as high as its content.
    QCOMPARE(H, reklám.bottom() + 120);
    QCOMPARE(külső.height(), H + twips::keret_többlet(&a).height());
}

void tst_form_szorzotabla::kepletek_a_mintapeldan()
{
    using namespace elrendezes;
    QCOMPARE(feladat_szélesség(13800), 2712.0);
    QCOMPARE(kész_szélesség(13800), 4600.0);
    QCOMPARE(kész_bal(13800) + kész_szélesség(13800) / 2, 6900.0);
}

void tst_form_szorzotabla::csempesor_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 6; ++n)
        QTest::addRow("%d tiles", n) << n;
}

// The tile row of the real window: the same width for any count, 120 twips
// between tiles, centred; six tiles leave 180 twips at either edge.
void tst_form_szorzotabla::csempesor()
{
    QFETCH(int, n);
    FőablakPróba p([n](BeallitasKezelo &b) { válaszszámot_állít(b, n); });
    form_szorzotabla &a = *p.ablak;
    QCOMPARE(a.csempék_száma(), n);

    const double S = twips::belső_méret(&a).width();
    const double W = (S - 240) / 6 - 120;
    for (int i = 0; i < n; ++i) {
        const QRectF csempe = twips::téglalap(a.csempe(i));
        QVERIFY(!a.csempe(i)->isHidden());
        QCOMPARE(csempe.width(), W);
        if (i > 0)
            QCOMPARE(csempe.left(), twips::téglalap(a.csempe(i - 1)).right() + 120);
    }
    const double bal = twips::téglalap(a.csempe(0)).left();
    const double jobb = twips::téglalap(a.csempe(n - 1)).right();
    QCOMPARE(bal, S - jobb);
    if (n == 6)
        QCOMPARE(bal, 180.0);
}

// The task row and the tiles take the largest size at which the maximum
// factor squared fits, in one-table practice as in random practice, whatever
// the table.
void tst_form_szorzotabla::betumeret_a_betualapra_data()
{
    QTest::addColumn<int>("tábla");  // 0: random practice
    QTest::addColumn<int>("maximum");

    QTest::newRow("random practice, 10") << 0 << 10;
    QTest::newRow("table 7, maximum 3") << 7 << 3;
    QTest::newRow("table 7, maximum 10") << 7 << 10;
    QTest::newRow("table 7, maximum 20") << 7 << 20;
    QTest::newRow("table 1, maximum 20") << 1 << 20;
    QTest::newRow("table 9, maximum 3") << 9 << 3;
}

void tst_form_szorzotabla::betumeret_a_betualapra()
{
    QFETCH(int, tábla);
    QFETCH(int, maximum);
    FőablakPróba p([&](BeallitasKezelo &b) { gyakorlást_állít(b, tábla, maximum); });
    form_szorzotabla &a = *p.ablak;
    QCOMPARE(a.max_szorzó(), maximum);
    if (tábla != 0)
        QCOMPARE(a.feladvány().elem(2), QString::number(tábla));

    // The size the fitting picks for the game's font basis (the square,
    // or a longer number the settings can show) in a box like the first
    // element and in one like a tile.
    const QString alap = a.játék().betűalap();
    QVERIFY(alap.size() >= QString::number(maximum * maximum).size());
    const auto illesztett = [&](KepDoboz *minta) {
        std::unique_ptr<KepDoboz> próba(KepDoboz::másolat(*minta, nullptr));
        global::szöveg_illeszt(próba.get(), alap, 0);
        return próba->font().pointSizeF();
    };
    const double sor = illesztett(a.feladat_elem(0));
    const double csempe = illesztett(a.csempe(0));
    for (int i = 0; i < 5; ++i) {
        if (i != p.rés())
            QCOMPARE(a.feladat_elem(i)->font().pointSizeF(), sor);
    }
    for (int i = 0; i < a.csempék_száma(); ++i)
        QCOMPARE(a.csempe(i)->font().pointSizeF(), csempe);
}

void tst_form_szorzotabla::indulaskor()
{
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    QCOMPARE(a.kijelző()->text(), QStringLiteral("Megoldva: 0    Hiba: 0"));
    QVERIFY(!a.automatikus_kész()->isActive());
    QVERIFY(!a.kész_gomb()->isEnabled());
    QCOMPARE(a.kezdés(), p.most);
    QCOMPARE(a.windowTitle(), QStringLiteral("Zimzom Szorzótábla"));
    QCOMPARE(a.palette().color(QPalette::Window), QColor(255, 192, 128));
    QCOMPARE(a.feladat_címke()->text(), QStringLiteral("Helyezd a hiányzó elemet a helyére!"));
    QCOMPARE(a.reklám()->text(), QStringLiteral("Zimzom Programcsalád   -   www.zimzom.hu"));
    QVERIFY(a.reklám()->font().underline());
    QCOMPARE(a.reklám()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(a.reklám()->cursor().shape(), Qt::PointingHandCursor);
    for (QWidget *w : std::initializer_list<QWidget *>{a.feladat_címke(), a.kijelző(), a.reklám(), a.kész_gomb()})
        QCOMPARE(w->font().family(), global::betűtípus);
    QVERIFY(!(a.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(a.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(a.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(a.minimumSize(), a.maximumSize());
    for (int méret : {16, 25, 32, 48})
        QVERIFY(a.windowIcon().availableSizes().contains(QSize(méret, méret)));

    // Defaults: a multiplication with the result missing and six tiles.
    QVERIFY(a.feladvány().szorzás);
    QCOMPARE(int(a.feladvány().hiányzó), 4);
    QCOMPARE(a.csempék_száma(), 6);
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(p.rés_doboz()->látható_szöveg().isEmpty());
}

void tst_form_szorzotabla::menuk()
{
    FőablakPróba p;
    QStringList feliratok;
    QList<QKeySequence> gyorsbillentyűk;
    for (QAction *menü : p.ablak->menuBar()->actions()) {
        feliratok << menü->text();
        for (QAction *pont : menü->menu()->actions()) {
            feliratok << (pont->isSeparator() ? QStringLiteral("-") : pont->text());
            gyorsbillentyűk << pont->shortcut();
        }
    }
    const QStringList várt{
        "&Fájl", "&Új játék", "&Beállítások", "&További beállítások…", "&Haladás…", "-", "&Kilép",
        "&Súgó", "&Súgó", "&Névjegy"};
    QCOMPARE(feliratok, várt);
    QCOMPARE(gyorsbillentyűk,
             (QList<QKeySequence>{Qt::Key_F2, Qt::Key_F3, {}, Qt::Key_F5, {}, {}, Qt::Key_F1, {}}));

    // The design's blanks (20 after "Új játék", 27 after "Súgó") are gone
    // from the captions, which a screen reader reads, but not from the
    // menus' width.
    const QList<QAction *> menük = p.ablak->menuBar()->actions();
    for (const auto &[menü, üres] : {std::pair{menük[0]->menu(), 20}, std::pair{menük[1]->menu(), 27}}) {
        QAction *első = menü->actions().first();
        const QString felirat = első->text();
        // A menu opens as wide as its items need, and never narrower than its minimum.
        const int szélesség = std::max(menü->sizeHint().width(), menü->minimumWidth());
        első->setText(felirat + QString(üres, QLatin1Char(' ')));
        const int tervezett = menü->sizeHint().width();
        első->setText(felirat);
        QVERIFY2(tervezett <= szélesség, qPrintable(QStringLiteral("%1: %2 > %3").arg(felirat).arg(tervezett).arg(szélesség)));
    }
}

// The rules of the row are the game's (tst_jatek); here the window shows
// them. Steps: "d<tile>" drops tile <tile> on the gap, "n<elem>" drops tile 0
// on task element <elem>, "c" clicks the gap.
void tst_form_szorzotabla::ledobas_es_kattintas_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<int>("rejtett");      // the hidden tile, -1 for none
    QTest::addColumn<int>("résben");       // the tile whose number the gap shows, -1 empty
    QTest::addColumn<int>("tagban");       // the tile whose text the gap's tag holds, -1 the answer
    QTest::addColumn<bool>("kész");

    QTest::newRow("nothing yet") << QStringList{} << -1 << -1 << -1 << false;
    QTest::newRow("drop on the gap places the tile") << QStringList{"d2"} << 2 << 2 << 2 << true;
    QTest::newRow("drop on another element is ignored") << QStringList{"n1"} << -1 << -1 << -1 << false;
    QTest::newRow("second drop returns the first tile") << QStringList{"d2", "d5"} << 5 << 5 << 5 << true;
    QTest::newRow("click on the filled gap returns the tile") << QStringList{"d1", "c"} << -1 << -1 << 1 << false;
}

void tst_form_szorzotabla::ledobas_es_kattintas()
{
    QFETCH(QStringList, lépések);
    QFETCH(int, rejtett);
    QFETCH(int, résben);
    QFETCH(int, tagban);
    QFETCH(bool, kész);

    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    const int rés = p.rés();
    const QString válasz = a.feladvány().elem(rés);
    for (const QString &lépés : lépések) {
        const int szám = lépés.size() > 1 ? lépés.mid(1).toInt() : rés;
        if (lépés.startsWith('d'))
            a.ledob(rés, a.csempe(szám));
        else if (lépés.startsWith('n'))
            a.ledob(szám, a.csempe(0));
        else
            a.feladatra_kattint(szám);
        QVERIFY(p.rejtett_csempék() <= 1);
    }

    for (int i = 0; i < a.csempék_száma(); ++i)
        QCOMPARE(a.csempe(i)->isHidden(), i == rejtett);
    QCOMPARE(p.rés_doboz()->látható_szöveg(), résben < 0 ? QString() : a.csempe(résben)->tag());
    QCOMPARE(p.rés_doboz()->tag(), tagban < 0 ? válasz : a.csempe(tagban)->tag());
    QCOMPARE(a.kész_gomb()->isEnabled(), kész);
    for (int i = 0; i < 5; ++i) {
        if (i != rés)
            QCOMPARE(a.feladat_elem(i)->látható_szöveg(), a.feladvány().elem(i));
    }
}

namespace {
// The toolkit delivers a drop only to the widget that accepted the drag's
// entry, so a hand-made drop enters first.
void ejt(QWidget *cél, const QMimeData *adat)
{
    const QPoint hely(5, 5);
    QDragEnterEvent belép(hely, Qt::MoveAction, adat, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cél, &belép);
    QDropEvent ejtés(hely, Qt::MoveAction, adat, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cél, &ejtés);
}
}  // namespace

void tst_form_szorzotabla::valodi_ledobas_esemeny()
{
    // A drop that carries the tile format but no tile of this program (from
    // another running copy, say) changes nothing, on the gap or elsewhere.
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    std::unique_ptr<QMimeData> adat(KepDoboz::húzás_adat(3));
    ejt(p.rés_doboz(), adat.get());
    ejt(a.feladat_elem(0), adat.get());
    QMimeData idegen;
    idegen.setText(QStringLiteral("7"));
    ejt(p.rés_doboz(), &idegen);
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(p.rés_doboz()->látható_szöveg().isEmpty());
    QVERIFY(!a.kész_gomb()->isEnabled());
}

void tst_form_szorzotabla::regi_feladat_csempeje()
{
    // A tile still held when the next task was made belongs to no row: its
    // drop must not place the new tile that has its index.
    FőablakPróba p;
    form_szorzotabla &a = *p.ablak;
    QPointer<KepDoboz> régi = a.csempe(1);
    a.új_játék();
    QVERIFY(régi);  // a drag may still hold it
    a.ledob(p.rés(), régi);
    QCOMPARE(p.rejtett_csempék(), 0);
    QVERIFY(p.rés_doboz()->látható_szöveg().isEmpty());
    QVERIFY(!a.kész_gomb()->isEnabled());
}

void tst_form_szorzotabla::reklam_sor_elinditja_a_lapnezot()
{
    LapnézőHelyettes lapnéző;
    lapnéző.telepít();
    FőablakPróba p;
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    // Two clicks, two viewers, each started without arguments.
    QTRY_COMPARE(lapnéző.indulások(), (QStringList{"0", "0"}));
}

void tst_form_szorzotabla::hianyzo_lapnezo()
{
    LapnézőHelyettes nincs_lapnéző;
    FőablakPróba p;
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    // One note, however often the line is clicked.
    QCOMPARE(p.ablak->findChildren<QMessageBox *>(QStringLiteral("lapnéző_hiba")).size(), 1);
    auto *üzenet = p.ablak->findChild<QMessageBox *>(QStringLiteral("lapnéző_hiba"));
    QVERIFY(üzenet);
    QVERIFY(üzenet->text().contains(QStringLiteral("lapnezo")));
    QCOMPARE(üzenet->windowModality(), Qt::NonModal);
    üzenet->close();
    // The game goes on.
    p.ablak->ledob(p.rés(), p.ablak->csempe(0));
    QVERIFY(p.ablak->kész_gomb()->isEnabled());
}

// The close box and File > "Kilép" end the program at once, a half-done task
// or not.
void tst_form_szorzotabla::bezaras_azonnal_kilep_data()
{
    QTest::addColumn<bool>("menüből");
    QTest::newRow("close box") << false;
    QTest::newRow("File > Kilép") << true;
}

void tst_form_szorzotabla::bezaras_azonnal_kilep()
{
    QFETCH(bool, menüből);
    FőablakPróba p;
    p.ablak->show();
    p.ablak->ledob(p.rés(), p.ablak->csempe(1));  // half done
    if (menüből) {
        auto *kilép = p.ablak->findChild<QAction *>(QStringLiteral("menü_Kilép"));
        QVERIFY(kilép);
        kilép->trigger();
    } else {
        QVERIFY(p.ablak->close());
    }
    QCOMPARE(p.kilépések, 1);
    QVERIFY(!p.ablak->isVisible());
}

QTEST_MAIN(tst_form_szorzotabla)
#include "tst_form_szorzotabla.moc"
