// The main window: its layout on a known screen, the menus, the maker line
// and the rules of dropping tiles and clicking the gap.
#include "elrendezes.h"
#include "foablak_kellekek.h"
#include "global.h"
#include "kattinthato_cimke.h"
#include "twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class tst_form_szorzotabla : public QObject
{
    Q_OBJECT

private slots:
    void init() { twips::képernyő_helyett(QSizeF(15360, 11520)); }  // 1024 × 768 pixels
    void cleanup() { twips::képernyő_helyett(QSizeF()); }

    void elrendezes();
    void kepletek_a_mintapeldan();
    void csempesor_data();
    void csempesor();
    void indulaskor();
    void menuk();
    void ledobas_es_kattintas_data();
    void ledobas_es_kattintas();
    void valodi_ledobas_esemeny();
    void regi_feladat_csempeje();
    void reklam_sor_elinditja_a_lapnezot();
    void hianyzo_lapnezo();
    void bezaras_azonnal_kilep();
};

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

    const QRectF csempe = twips::téglalap(a.csempe(0));
    QCOMPARE(csempe.top(), doboz0.bottom() + 120);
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

void tst_form_szorzotabla::csempesor()
{
    using namespace elrendezes;
    QFETCH(int, n);
    const double S = 13800;
    const double W = csempe_szélesség(S);
    QCOMPARE(W, (S - 240) / 6 - 120);
    const double bal = csempe_bal(S, n, 0);
    const double jobb = csempe_bal(S, n, n - 1) + W;
    QCOMPARE(bal, S - jobb);  // centred
    for (int i = 1; i < n; ++i)
        QCOMPARE(csempe_bal(S, n, i), csempe_bal(S, n, i - 1) + W + 120);
    if (n == 6) {
        QCOMPARE(bal, 180.0);
        QCOMPARE(jobb, S - 180);
    }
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
        "&Fájl", "&Új játék                    ", "&Beállítások", "-", "&Kilép",
        "&Súgó", "&Súgó                           ", "&Névjegy"};
    QCOMPARE(feliratok, várt);
    QCOMPARE(feliratok[1].size(), 29);
    QCOMPARE(feliratok[6].size(), 32);
    QCOMPARE(gyorsbillentyűk, (QList<QKeySequence>{Qt::Key_F2, Qt::Key_F3, {}, {}, Qt::Key_F1, {}}));
}

// Steps: "d<tile>" drops tile <tile> on the gap, "n<elem>" drops tile 0 on
// task element <elem>, "c" clicks the gap, "c<elem>" clicks element <elem>.
void tst_form_szorzotabla::ledobas_es_kattintas_data()
{
    QTest::addColumn<QStringList>("lépések");
    QTest::addColumn<int>("rejtett");      // the hidden tile, -1 for none
    QTest::addColumn<int>("résben");       // the tile whose number the gap shows, -1 empty
    QTest::addColumn<int>("tagban");       // the tile whose text the gap's tag holds, -1 the answer
    QTest::addColumn<bool>("kész");

    QTest::newRow("nothing yet") << QStringList{} << -1 << -1 << -1 << false;
    QTest::newRow("drop on the gap places the tile") << QStringList{"d2"} << 2 << 2 << 2 << true;
    QTest::newRow("drop on the first number is ignored") << QStringList{"n0"} << -1 << -1 << -1 << false;
    QTest::newRow("drop on the operator is ignored") << QStringList{"n1"} << -1 << -1 << -1 << false;
    QTest::newRow("drop on the second number is ignored") << QStringList{"n2"} << -1 << -1 << -1 << false;
    QTest::newRow("drop on the equals sign is ignored") << QStringList{"n3"} << -1 << -1 << -1 << false;
    QTest::newRow("second drop returns the first tile") << QStringList{"d2", "d5"} << 5 << 5 << 5 << true;
    QTest::newRow("the hidden tile cannot be dropped again") << QStringList{"d2", "d2"} << 2 << 2 << 2 << true;
    QTest::newRow("click on the filled gap returns the tile") << QStringList{"d1", "c"} << -1 << -1 << 1 << false;
    QTest::newRow("click on an empty gap changes nothing") << QStringList{"c"} << -1 << -1 << -1 << false;
    QTest::newRow("click elsewhere changes nothing") << QStringList{"d3", "c0", "c1", "c2", "c3"} << 3 << 3 << 3 << true;
    QTest::newRow("drop after a click places again") << QStringList{"d0", "c", "d4"} << 4 << 4 << 4 << true;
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

namespace {
// A stand-in viewer beside the test program that writes a line per start.
struct LapnézőHelyettes
{
    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lapnezo"));
    QTemporaryDir mappa;
    QString napló = mappa.filePath(QStringLiteral("indulasok"));

    LapnézőHelyettes()
    {
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\necho \"$#\" >> '%1'\n").arg(napló).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ~LapnézőHelyettes() { QFile::remove(program); }

    QStringList indulások() const
    {
        QFile f(napló);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
};
}  // namespace

void tst_form_szorzotabla::reklam_sor_elinditja_a_lapnezot()
{
    LapnézőHelyettes lapnéző;
    FőablakPróba p;
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    QTest::mouseClick(p.ablak->reklám(), Qt::LeftButton);
    // Two clicks, two viewers, each started without arguments.
    QTRY_COMPARE(lapnéző.indulások(), (QStringList{"0", "0"}));
}

void tst_form_szorzotabla::hianyzo_lapnezo()
{
    QFile::remove(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lapnezo")));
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

void tst_form_szorzotabla::bezaras_azonnal_kilep()
{
    FőablakPróba p;
    p.ablak->show();
    p.ablak->ledob(p.rés(), p.ablak->csempe(1));  // half done
    QVERIFY(p.ablak->close());
    QCOMPARE(p.kilépések, 1);
    QVERIFY(!p.ablak->isVisible());
}

QTEST_MAIN(tst_form_szorzotabla)
#include "tst_form_szorzotabla.moc"
