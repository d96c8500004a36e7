// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its texts and layout, the keys, the colours it takes over
// and a fresh, centred window at every opening.
#include "cimke_betu.h"
#include "frm_sugo.h"
#include "global.h"
#include "modalis_valaszolo.h"
#include "sugo.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each test builds its own frm_sugo, and init and cleanup put a fixed screen in place around every
// test, so sizes and centring are measured against known numbers and not against the machine's
// screen.
class tst_sugo : public QObject
{
    Q_OBJECT

private slots:
    // At 15 twips to the pixel, 15360 / 15 = 1024 and 11520 / 15 = 768; the later pixel sizes and
    // centred positions are worked out from this screen.
    void init() { twips::képernyő_helyett(QSizeF(15360, 11520)); }  // 1024 × 768 pixels
    // An empty size after each test undoes the screen set in init, so it cannot reach the next
    // test.
    void cleanup() { twips::képernyő_helyett(QSizeF()); }

    void szovegek_data();
    void szovegek();
    void felepites();
    void tab_sorrend();
    void billentyuk_data();
    void billentyuk();
    void a_foablak_szinet_veszi_at();
    void ketszer_megnyitva_ugyanugy_jelenik_meg();
};

// One row per paragraph label, index 0 to 2. The comparison is exact, so the form's texts and
// these rows must change together, character for character.
void tst_sugo::szovegek_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("szöveg");

    QTest::newRow("0") << 0 << QStringLiteral("Helyezze a szorzat hiányzó elemét a helyére!");
    QTest::newRow("1") << 1
                       << QStringLiteral(
                              "A felső sorban látja a hiányos szorzatot, az alsó sorban a lehetséges hiányzó "
                              "tagokat. Vigye az egérmutatót a fölé a szám fölé, melyet a szorzatba szeretne "
                              "helyezni. Nyomja le az egér bal gombját, tartsa nyomva, és húzza az elemet a "
                              "helyére. Ha az üres hely fölé ért, akkor engedje fel az egér gombját. Ha a "
                              "művelet helyes, nyomja meg a Kész gombot!");
    QTest::newRow("2") << 2
                       << QStringLiteral(
                              "A Fájl menü Beállítások pontjában módosíthatja a játék működését. Meghatározhatja, "
                              "hogy a szorzat mellyik eleme hiányozzon, mmeghatározhatja, hogy egy szorzótáblát "
                              "gyakoroljanak, vagy véletlenszerűen játszanak, meghatározhatja, hogy hány "
                              "válaszlehetőség közülkell kiválasztani a helyes megoldást, valamint eldöntheti, "
                              "hogy helyes megoldás esetén megjelenjen-e gratuláció.");
}

void tst_sugo::szovegek()
{
    QFETCH(int, index);
    QFETCH(QString, szöveg);

    frm_sugo ablak;
    const QLabel *címke = ablak.címke(index);
    QCOMPARE(címke->text(), szöveg);
    QCOMPARE(címke->parentWidget(), ablak.panel());
    QVERIFY(címke->wordWrap());
    QCOMPARE(címke->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!címke->autoFillBackground());  // the panel shows through
    // The message is the only thing this check reports when it fails.
    QVERIFY2(címkebetű::befér_e(címke), "the text is cut off at the bottom");
}

void tst_sugo::felepites()
{
    frm_sugo ablak;
    // The pixel size is the twip size divided by 15 on the screen from init: 6030 / 15 = 402 and
    // 4170 / 15 = 278.
    QCOMPARE(ablak.size(), QSize(402, 278));  // 6030 × 4170 twips
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(ablak.minimumSize(), ablak.maximumSize());
    QCOMPARE(ablak.keret()->parentWidget(), &ablak);
    QCOMPARE(ablak.panel()->parentWidget(), ablak.keret());
    QCOMPARE(ablak.ok_gomb()->parentWidget(), &ablak);
    QCOMPARE(ablak.keret()->title(), QStringLiteral("A játék menete"));
    QCOMPARE(ablak.ok_gomb()->text(), QStringLiteral("OK"));
    // The button must not be the default, yet row 2 of billentyuk still expects Return on the
    // focused button to close the window.
    QVERIFY(!ablak.ok_gomb()->isDefault());
    // The three paragraphs stand one below the other, inside the panel.
    for (int i = 0; i < 3; ++i)
        QVERIFY(ablak.panel()->rect().contains(ablak.címke(i)->geometry()));
    // Only the tops of paragraphs 0 and 1 are compared; for 1 and 2 the test asks for more, that
    // paragraph 2 starts below the bottom of paragraph 1, so those two cannot overlap.
    QVERIFY(ablak.címke(1)->y() > ablak.címke(0)->y());
    QVERIFY(ablak.címke(2)->geometry().top() > ablak.címke(1)->geometry().bottom());
}

// Walks the whole focus chain once, keeping only the six listed widgets, so any other widget in
// the chain is ignored, but the six must come in exactly this order.
void tst_sugo::tab_sorrend()
{
    frm_sugo ablak;
    const QList<QWidget *> várt = {ablak.ok_gomb(), ablak.keret(), ablak.panel(),
                                   ablak.címke(0), ablak.címke(1), ablak.címke(2)};
    QList<QWidget *> sorrend;
    QWidget *w = ablak.ok_gomb();
    do {
        if (várt.contains(w))
            sorrend.append(w);
        w = w->nextInFocusChain();
    } while (w != ablak.ok_gomb());
    QCOMPARE(sorrend, várt);

    ablak.show();
    // Once shown, the window must put the focus on OK and not on the frame or a label.
    QCOMPARE(ablak.focusWidget(), ablak.ok_gomb());
}

// The value of mit picks the action in billentyuk's switch: 0 Escape, 1 a mouse click on OK, 2
// Return on OK, 3 close() as from the title bar.
void tst_sugo::billentyuk_data()
{
    QTest::addColumn<int>("mit");
    QTest::addColumn<bool>("bezárul");

    QTest::newRow("Escape") << 0 << false;
    QTest::newRow("OK gomb") << 1 << true;
    QTest::newRow("Enter az OK gombon") << 2 << true;
    QTest::newRow("bezárás a címsorból") << 3 << true;
}

void tst_sugo::billentyuk()
{
    QFETCH(int, mit);
    QFETCH(bool, bezárul);

    frm_sugo ablak;
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QPushButton *ok = ablak.ok_gomb();
    switch (mit) {
    case 0:
        // Escape goes both to the button and to the window; the window must stay open after both.
        QTest::keyClick(ok, Qt::Key_Escape);
        QTest::keyClick(&ablak, Qt::Key_Escape);
        break;
    case 1:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case 2:
        QTest::keyClick(ok, Qt::Key_Return);
        break;
    case 3:
        ablak.close();
        break;
    }
    // A closed window is no longer visible, so isVisible must equal the negation of bezárul.
    QCOMPARE(ablak.isVisible(), !bezárul);
}

void tst_sugo::a_foablak_szinet_veszi_at()
{
    QWidget fő;
    fő.setWindowTitle(QStringLiteral("Más Főcím"));
    QPalette zöld = fő.palette();
    zöld.setColor(QPalette::Window, Qt::green);
    fő.setPalette(zöld);

    // The help window is built from the main window fő: it takes fő's title with " - Súgó"
    // appended, and fő's green Window colour.
    frm_sugo ablak(ablakminta::ablaké(&fő));
    QCOMPARE(ablak.windowTitle(), QStringLiteral("Más Főcím - Súgó"));
    QCOMPARE(ablak.palette().color(QPalette::Window), QColor(Qt::green));
    // The frame keeps its own orange; the panel the system's window colours.
    QCOMPARE(ablak.keret()->palette().color(QPalette::Window), QColor(255, 192, 128));
    // The panel and the label text take the application palette's Base and Text colours, not the
    // green of the main window.
    QCOMPARE(ablak.panel()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
    QCOMPARE(ablak.címke(0)->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Text));
}

void tst_sugo::ketszer_megnyitva_ugyanugy_jelenik_meg()
{
    // Holds what the callback saw of one opening: the title, the outer rectangle in twips at the
    // moment of opening, and a guarded pointer that turns null once that window is destroyed.
    struct Látott
    {
        QString cím;
        QRectF külső;
        QPointer<QWidget> ablak;
    };
    QList<Látott> látottak;
    // Any window that reaches the callback and is not the help window is closed at once, so it
    // cannot block the run.
    ModálisVálaszoló figyelő([&](QWidget *w) {
        auto *súgó = qobject_cast<frm_sugo *>(w);
        if (!súgó) {
            w->close();
            return;
        }
        // The rectangle is recorded before the move, so it holds the place where the window
        // opened, not where it was dragged to.
        látottak.append({súgó->windowTitle(), twips::külső(súgó), súgó});
        súgó->move(súgó->pos() + QPoint(50, 30));  // the user drags it away
        QTest::mouseClick(súgó->ok_gomb(), Qt::LeftButton);
    });

    súgó::súgó_megjelenít(ablakminta::tervezett());
    QTRY_COMPARE(látottak.size(), 1);
    // A null pointer shows that the closed window was destroyed, so the second opening has to
    // build a new one.
    QTRY_VERIFY(látottak[0].ablak.isNull());  // destroyed once closed
    súgó::súgó_megjelenít(ablakminta::tervezett());
    QTRY_COMPARE(látottak.size(), 2);
    QTRY_VERIFY(látottak[1].ablak.isNull());

    for (const Látott &l : látottak) {
        QCOMPARE(l.cím, QStringLiteral("Zimzom Szorzótábla - Súgó"));
        // Centred on the 15360-twip screen: for example, a width of 6030 twips gives 7680 − 3015 =
        // 4665.
        QCOMPARE(l.külső.left(), 15360 / 2 - l.külső.width() / 2);
        // The same on the 11520-twip height: top = 5760 − height / 2.
        QCOMPARE(l.külső.top(), 11520 / 2 - l.külső.height() / 2);
    }
    // Although the first window was dragged 50 × 30 pixels, the second opens in exactly the same
    // place.
    QCOMPARE(látottak[1].külső, látottak[0].külső);
}

QTEST_MAIN(tst_sugo)
#include "tst_sugo.moc"
