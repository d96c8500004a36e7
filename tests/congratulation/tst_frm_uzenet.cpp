// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation window: how it closes, which message it picks, and how
// it is laid out. The window is modal but runs no loop of its own: opening it
// returns at once, and every case looks at it from a timer while the test
// waits for it to close.
#include "ablakminta.h"
#include "frm_uzenet.h"
#include "kepdoboz.h"
#include "mag_veletlen.h"
#include "modalis_valaszolo.h"
#include "szkript_veletlen.h"
#include "twips.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <functional>

using Művelet = std::function<void(frm_uzenet *)>;
Q_DECLARE_METATYPE(Művelet)

namespace {

const QStringList üzenetek = {
    QStringLiteral("Te vagy a legjobb!"),
    QStringLiteral("Szép munka!"),
    QStringLiteral("Ügyes vagy!"),
    QStringLiteral("Nagyon büszke vagyok rád!"),
    QStringLiteral("Jól dolgoztál!"),
    QStringLiteral("Gratulálok!"),
    QStringLiteral("Ez igen, nagyszerű!"),
    QStringLiteral("Hurrá! Győztél!"),
    QStringLiteral("Minden elismerésem a Tiéd!"),
    QStringLiteral("Dobogós helyezés!"),
};

// What a case saw of the window while it was open, and what is left of it
// once it has closed.
struct Látott
{
    bool megnyílt = false;
    QPointer<frm_uzenet> ablak;
    QPointer<QTimer> időzítő;
    QString cím;
    QString üzenet;
    bool azonnal_vissza = false;  // opening returned while the window was up
};

KepDoboz *picture1(QWidget *ablak) { return ablak->findChild<KepDoboz *>(QStringLiteral("Picture1")); }
QPushButton *ok_gomb(QWidget *ablak) { return ablak->findChild<QPushButton *>(QStringLiteral("cmd_ok")); }
QTimer *timer1(QWidget *ablak) { return ablak->findChild<QTimer *>(QStringLiteral("Timer1")); }

// Opens the window and runs `teendő` on the window once it is the active modal
// widget. A window the case leaves open is closed afterwards, so a failing
// case cannot hang the run.
Látott megnyit(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen,
               const Művelet &teendő = {})
{
    Látott látott;
    ModálisVálaszoló válaszoló(
        [&](QWidget *w) {
            auto *ablak = qobject_cast<frm_uzenet *>(w);
            if (!ablak) {
                w->close();
                return;
            }
            látott.megnyílt = true;
            látott.ablak = ablak;
            látott.időzítő = timer1(ablak);
            látott.cím = ablak->windowTitle();
            látott.üzenet = picture1(ablak)->tag();
            if (teendő)
                teendő(ablak);
            if (látott.ablak && látott.ablak->isVisible())
                látott.ablak->reject();
        },
        true);
    const QPointer<frm_uzenet> ablak = gratuláció::megnyit(hívó, automatikus_zárás, véletlen);
    // Opening returns with the window up; it is deleted once closed.
    látott.azonnal_vissza = ablak && ablak->isVisible();
    QTest::qWaitFor([&] { return !ablak; }, 15000);
    return látott;
}

}  // namespace

class tst_frm_uzenet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { twips::képernyő_helyett(QSizeF()); }

    void magatol_bezarul_masfel_masodperc_utan();
    void automatikus_zaras_nelkul_nyitva_marad();
    void bezaras_azonnal_data();
    void bezaras_azonnal();
    void uzenet_a_huzasbol_data();
    void uzenet_a_huzasbol();
    void ugyanaz_az_uzenet_johet_ketszer();
    void valodi_veletlennel_mind_a_tiz_elojon();
    void felirat_a_hivoe_es_minden_hivas_uj_kozepre_tett_ablak();
    void tervezett_meretek_data();
    void tervezett_meretek();
    void ablak_es_vezerlok_kinezete();
    void gyoztes_kep_termeszetes_meretben_kozepen_data();
    void gyoztes_kep_termeszetes_meretben_kozepen();
};

void tst_frm_uzenet::magatol_bezarul_masfel_masodperc_utan()
{
    SzkriptVéletlen véletlen({0.5f});
    bool bezárult = false;
    const Látott látott = megnyit(nullptr, true, véletlen, [&](frm_uzenet *ablak) {
        QTimer *időzítő = timer1(ablak);
        QVERIFY(időzítő->isActive());
        QCOMPARE(időzítő->interval(), 1500);
        // Closed, and deleted once closed: the wait may see either.
        const QPointer<frm_uzenet> figyelt = ablak;
        QTRY_VERIFY_WITH_TIMEOUT(!figyelt || !figyelt->isVisible(), 10000);
        bezárult = true;
    });
    QVERIFY(látott.megnyílt);
    QVERIFY(látott.azonnal_vissza);
    QVERIFY(bezárult);
    QVERIFY(!látott.ablak);
    QVERIFY(!látott.időzítő);
}

void tst_frm_uzenet::automatikus_zaras_nelkul_nyitva_marad()
{
    SzkriptVéletlen véletlen({0.5f});
    bool még_nyitva = false;
    const Látott látott = megnyit(nullptr, false, véletlen, [&](frm_uzenet *ablak) {
        // Nothing is left that could close it: only the user (here the case) can.
        QVERIFY(!timer1(ablak)->isActive());
        még_nyitva = ablak->isVisible();
        ablak->close();
    });
    QVERIFY(látott.megnyílt);
    QVERIFY(még_nyitva);
    QVERIFY(!látott.ablak);
}

void tst_frm_uzenet::bezaras_azonnal_data()
{
    QTest::addColumn<Művelet>("művelet");
    QTest::addRow("Enter") << Művelet([](frm_uzenet *a) { QTest::keyClick(a, Qt::Key_Return); });
    QTest::addRow("Enter a számbillentyűzeten") << Művelet([](frm_uzenet *a) { QTest::keyClick(a, Qt::Key_Enter, Qt::KeypadModifier); });
    QTest::addRow("Escape") << Művelet([](frm_uzenet *a) { QTest::keyClick(a, Qt::Key_Escape); });
    QTest::addRow("Ok kattintás") << Művelet([](frm_uzenet *a) { QTest::mouseClick(ok_gomb(a), Qt::LeftButton); });
    QTest::addRow("címsor bezárás") << Művelet([](frm_uzenet *a) { a->close(); });
}

void tst_frm_uzenet::bezaras_azonnal()
{
    QFETCH(Művelet, művelet);
    SzkriptVéletlen véletlen({0.5f});
    bool azonnal_zárult = false;
    bool időzítő_állt = false;
    const Látott látott = megnyit(nullptr, true, véletlen, [&](frm_uzenet *ablak) {
        művelet(ablak);
        azonnal_zárult = !ablak->isVisible();
        időzítő_állt = !timer1(ablak)->isActive();
    });
    QVERIFY(látott.megnyílt);
    QVERIFY(azonnal_zárult);
    QVERIFY(időzítő_állt);
    // The window and its timer are gone once it has closed: no tick can follow.
    QVERIFY(!látott.ablak);
    QVERIFY(!látott.időzítő);
}

void tst_frm_uzenet::uzenet_a_huzasbol_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("üzenet");
    QTest::addRow("0.0") << 0.0f << üzenetek[0];
    QTest::addRow("0.0999") << 0.0999f << üzenetek[0];
    QTest::addRow("0.15") << 0.15f << üzenetek[1];
    QTest::addRow("0.25") << 0.25f << üzenetek[2];
    QTest::addRow("0.35") << 0.35f << üzenetek[3];
    QTest::addRow("0.45") << 0.45f << üzenetek[4];
    QTest::addRow("0.55") << 0.55f << üzenetek[5];
    QTest::addRow("0.65") << 0.65f << üzenetek[6];
    QTest::addRow("0.75") << 0.75f << üzenetek[7];
    QTest::addRow("0.85") << 0.85f << üzenetek[8];
    QTest::addRow("0.95") << 0.95f << üzenetek[9];
    QTest::addRow("0.999999") << 0.999999f << üzenetek[9];
}

void tst_frm_uzenet::uzenet_a_huzasbol()
{
    QFETCH(float, r);
    QFETCH(QString, üzenet);
    SzkriptVéletlen véletlen({r});
    QString látható, elmondva;
    const Látott látott = megnyit(nullptr, false, véletlen, [&](frm_uzenet *ablak) {
        látható = picture1(ablak)->látható_szöveg();
        // A screen reader tells it with the focused button, however short.
        elmondva = ablak->findChild<QPushButton *>(QStringLiteral("cmd_ok"))->accessibleDescription();
    });
    QCOMPARE(látott.üzenet, üzenet);
    QCOMPARE(látható, üzenet);
    QCOMPARE(elmondva, üzenet);
    QCOMPARE(véletlen.felhasznált(), 1);
}

void tst_frm_uzenet::ugyanaz_az_uzenet_johet_ketszer()
{
    // Earlier choices are not remembered.
    SzkriptVéletlen véletlen({0.55f, 0.55f});
    QCOMPARE(megnyit(nullptr, false, véletlen).üzenet, üzenetek[5]);
    QCOMPARE(megnyit(nullptr, false, véletlen).üzenet, üzenetek[5]);
    QCOMPARE(véletlen.felhasznált(), 2);
}

void tst_frm_uzenet::valodi_veletlennel_mind_a_tiz_elojon()
{
    // With ten equally likely messages, 400 calls miss one of them with a
    // probability of about 10 × 0.9^400, that is never in practice.
    MagVéletlen véletlen;
    QSet<QString> látottak;
    for (int hívás = 0; hívás < 400 && látottak.size() < üzenetek.size(); ++hívás) {
        const Látott látott = megnyit(nullptr, false, véletlen);
        QVERIFY2(üzenetek.contains(látott.üzenet), qPrintable(látott.üzenet));
        látottak.insert(látott.üzenet);
    }
    QCOMPARE(látottak.size(), üzenetek.size());
}

void tst_frm_uzenet::felirat_a_hivoe_es_minden_hivas_uj_kozepre_tett_ablak()
{
    QWidget hívó;
    hívó.setWindowTitle(QStringLiteral("Zimzom Szorzótábla"));
    SzkriptVéletlen véletlen({0.1f, 0.2f});

    twips::képernyő_helyett(QSizeF(15360, 11520));
    QPointF első_közép;
    const Látott első = megnyit(&hívó, false, véletlen, [&](frm_uzenet *ablak) {
        első_közép = twips::külső(ablak).center();
    });
    QCOMPARE(első.cím, QStringLiteral("Zimzom Szorzótábla"));
    QVERIFY(qAbs(első_közép.x() - 15360 / 2) <= twips::pixelenként);
    QVERIFY(qAbs(első_közép.y() - 11520 / 2) <= twips::pixelenként);
    QVERIFY(!első.ablak);

    // The caption is read at the call; a new screen size gives a new centre.
    hívó.setWindowTitle(QStringLiteral("Más felirat"));
    twips::képernyő_helyett(QSizeF(28800, 16200));
    QPointF második_közép;
    const Látott második = megnyit(&hívó, false, véletlen, [&](frm_uzenet *ablak) {
        második_közép = twips::külső(ablak).center();
    });
    QCOMPARE(második.cím, QStringLiteral("Más felirat"));
    QVERIFY(qAbs(második_közép.x() - 28800 / 2) <= twips::pixelenként);
    QVERIFY(qAbs(második_közép.y() - 16200 / 2) <= twips::pixelenként);
}

void tst_frm_uzenet::tervezett_meretek_data()
{
    QTest::addColumn<QString>("név");
    QTest::addColumn<QRectF>("téglalap");
    QTest::addRow("Picture2") << QStringLiteral("Picture2") << QRectF(360, 120, 4935, 4935);
    QTest::addRow("Picture1") << QStringLiteral("Picture1") << QRectF(120, 5160, 5415, 735);
    QTest::addRow("cmd_ok") << QStringLiteral("cmd_ok") << QRectF(1320, 6000, 3015, 615);
}

void tst_frm_uzenet::tervezett_meretek()
{
    QFETCH(QString, név);
    QFETCH(QRectF, téglalap);
    SzkriptVéletlen véletlen({0.0f});
    QRectF látott_téglalap;
    QSizeF ügyfél;
    megnyit(nullptr, false, véletlen, [&](frm_uzenet *ablak) {
        const QWidget *vezérlő = ablak->findChild<QWidget *>(név);
        QVERIFY(vezérlő);
        látott_téglalap = twips::téglalap(vezérlő);
        ügyfél = QSizeF(twips::twipre(ablak->width()), twips::twipre(ablak->height()));
    });
    QCOMPARE(látott_téglalap, téglalap);
    QCOMPARE(ügyfél, QSizeF(5625, 6750));
}

void tst_frm_uzenet::ablak_es_vezerlok_kinezete()
{
    SzkriptVéletlen véletlen({0.0f});
    megnyit(nullptr, false, véletlen, [&](frm_uzenet *ablak) {
        QCOMPARE(ablak->minimumSize(), ablak->maximumSize());
        QVERIFY(!(ablak->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!ablak->parentWidget());
        QCOMPARE(ablak->palette().color(QPalette::Window), QColor(255, 192, 128));

        const KepDoboz *kép = picture1(ablak);
        QCOMPARE(kép->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(kép->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(kép->font().family(), QStringLiteral("Times New Roman"));

        const QPushButton *gomb = ok_gomb(ablak);
        QCOMPARE(gomb->text(), QStringLiteral("Ok"));
        QVERIFY(gomb->isDefault());
        QCOMPARE(gomb->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(gomb->font().pointSizeF() > 6);  // fitted to the button, not left at the start size
    });
}

void tst_frm_uzenet::gyoztes_kep_termeszetes_meretben_kozepen_data()
{
    QTest::addColumn<int>("arány");
    QTest::newRow("scale factor 1") << 1;
    // A screen of scale factor 2 gets the drawing made for it, not the
    // first one enlarged.
    QTest::newRow("scale factor 2") << 2;
}

void tst_frm_uzenet::gyoztes_kep_termeszetes_meretben_kozepen()
{
    QFETCH(int, arány);
    QSvgRenderer svg(QStringLiteral(ZIMZOM_GYOZTES_SVG));
    QVERIFY(svg.isValid());

    SzkriptVéletlen véletlen({0.0f});
    QImage kép;
    megnyit(nullptr, false, véletlen, [&](frm_uzenet *ablak) {
        QWidget *keret = ablak->findChild<QWidget *>(QStringLiteral("Picture2"));
        kép = QImage(keret->size() * arány, QImage::Format_RGB32);
        kép.setDevicePixelRatio(arány);
        kép.fill(Qt::black);
        keret->render(&kép, QPoint(), QRegion(), QWidget::DrawChildren);
    });
    QVERIFY(!kép.isNull());
    const QColor háttér = ablakminta::világos_narancs;
    // Drawn in the middle at 2506 × 2822 twips; the margins around stay empty.
    const int bal = (kép.width() - arány * twips::pixelre(2506)) / 2;
    const int felső = (kép.height() - arány * twips::pixelre(2822)) / 2;
    QCOMPARE(kép.pixelColor(bal - 3, kép.height() / 2), háttér);
    QCOMPARE(kép.pixelColor(kép.width() / 2, felső - 3), háttér);
    QCOMPARE(kép.pixelColor(kép.width() - bal + 3, kép.height() / 2), háttér);
    QVERIFY(kép.pixelColor(kép.width() / 2, kép.height() / 2) != háttér);

    // Pixel for pixel what the SVG gives when drawn at this scale onto the
    // window's colour.
    QImage várt(kép.size(), QImage::Format_RGB32);
    várt.fill(háttér);
    {
        QPainter festő(&várt);
        festő.setRenderHint(QPainter::Antialiasing);
        const QSizeF rajz(twips::pixelre(2506), twips::pixelre(2822));
        const QSizeF doboz = QSizeF(kép.size()) / arány;
        festő.scale(arány, arány);
        svg.render(&festő, QRectF(QPointF((doboz.width() - rajz.width()) / 2, (doboz.height() - rajz.height()) / 2), rajz));
    }
    várt.setDevicePixelRatio(arány);
    QCOMPARE(kép.convertToFormat(QImage::Format_RGB32), várt);
}

QTEST_MAIN(tst_frm_uzenet)
#include "tst_frm_uzenet.moc"
