// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer window with the real web view, offscreen, on pages from a
// loopback server that the test runs itself.
#include "frmbrowser.h"
#include "helyi_szerver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// The title the window shows while the start page is still loading.
const QString dolgozik = QStringLiteral("Working...");

// The text of the page's title element becomes the title the window must show once the page has
// loaded.
QByteArray oldal(const QByteArray &cím, const QByteArray &törzs = {})
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + cím + "</title></head><body>"
        + törzs + "</body></html>";
}

// The first argument of each windowTitleChanged emission, in the order they came.
QStringList sorban(const QSignalSpy &jelek)
{
    QStringList címek;
    for (const QList<QVariant> &jel : jelek)
        címek << jel.at(0).toString();
    return címek;
}

}  // namespace

// init builds a fresh server and window for each test, and cleanup destroys them.
class tst_web : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void kezdolap_cime();
    void link_kovetese_data();
    void link_kovetese();
    void elerhetetlen_kezdocim();

private:
    QTimer *időzítő() const { return m_ablak->findChild<QTimer *>(QStringLiteral("timTimer")); }
    // The real web view is found by the same object name that the component double gives its page
    // widget.
    QWebEngineView *nézet() const { return m_ablak->findChild<QWebEngineView *>(QStringLiteral("brwWebBrowser")); }

    std::unique_ptr<HelyiSzerver> m_szerver;
    std::unique_ptr<frmBrowser> m_ablak;
};

void tst_web::init()
{
    m_szerver = std::make_unique<HelyiSzerver>();
    // The start page offers three ways on: a plain link, a link with target _blank, and a button
    // that calls window.open.
    m_szerver->lap("/", oldal("Kezdőlap",
                              "<a id=\"sima\" href=\"/masodik\">tovább</a>"
                              "<a id=\"uj\" href=\"/harmadik\" target=\"_blank\">új ablakban</a>"
                              "<button id=\"nyit\" onclick=\"window.open('/negyedik')\">nyit</button>"));
    m_szerver->lap("/masodik", oldal("Második lap"));
    m_szerver->lap("/harmadik", oldal("Harmadik lap"));
    m_szerver->lap("/negyedik", oldal("Negyedik lap"));
    m_ablak = std::make_unique<frmBrowser>();
}

void tst_web::cleanup()
{
    m_ablak.reset();
    m_szerver.reset();
}

void tst_web::kezdolap_cime()
{
    QSignalSpy címek(m_ablak.get(), &QWidget::windowTitleChanged);
    // Holding back "/" keeps the start page loading, so the test can see "Working..." appear.
    m_szerver->visszatart("/");

    m_ablak->betölt(m_szerver->cím(QStringLiteral("/")).toString());
    // Right after betölt the title is still empty; "Working..." appears only on a later timer
    // tick.
    QCOMPARE(m_ablak->windowTitle(), QString());
    // The engine may take up to 20 s to send its request; once that request is parked, the page
    // cannot finish loading.
    QTRY_COMPARE_WITH_TIMEOUT(m_szerver->várakozók(), 1, 20000);
    QTRY_COMPARE(m_ablak->windowTitle(), dolgozik);

    m_szerver->elenged();
    QTRY_COMPARE_WITH_TIMEOUT(m_ablak->windowTitle(), QStringLiteral("Kezdőlap"), 20000);
    QTRY_VERIFY(!időzítő()->isActive());
    // Exactly two title changes: "Working..." while the page waited, then the page's own title.
    QCOMPARE(sorban(címek), (QStringList{dolgozik, QStringLiteral("Kezdőlap")}));
}

void tst_web::link_kovetese_data()
{
    // Each row gives the id of the element to click, the title the window should then show, and
    // the path the view should end on.
    QTest::addColumn<QString>("kattintás");
    QTest::addColumn<QString>("cím");
    QTest::addColumn<QString>("út");

    QTest::newRow("link") << "sima" << "Második lap" << "/masodik";
    // The viewer has one window: pages that ask for a new one open in it.
    QTest::newRow("target _blank") << "uj" << "Harmadik lap" << "/harmadik";
    QTest::newRow("window.open") << "nyit" << "Negyedik lap" << "/negyedik";
}

void tst_web::link_kovetese()
{
    QFETCH(QString, kattintás);
    QFETCH(QString, cím);
    QFETCH(QString, út);

    m_ablak->betölt(m_szerver->cím(QStringLiteral("/")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(m_ablak->windowTitle(), QStringLiteral("Kezdőlap"), 20000);
    QTRY_VERIFY(!időzítő()->isActive());
    // A snapshot of the top-level windows, compared at the end to show that no new window was
    // opened.
    const QWidgetList ablakok = QApplication::topLevelWidgets();

    QSignalSpy címek(m_ablak.get(), &QWidget::windowTitleChanged);
    nézet()->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(kattintás));
    QTRY_COMPARE_WITH_TIMEOUT(m_ablak->windowTitle(), cím, 20000);

    // A single title change: following a link after the start page never brings back "Working...".
    QCOMPARE(sorban(címek), QStringList{cím});
    QCOMPARE(nézet()->url().path(), út);
    QCOMPARE(QApplication::topLevelWidgets(), ablakok);
}

void tst_web::elerhetetlen_kezdocim()
{
    // A port that was just free: nothing answers there.
    quint16 port = 0;
    {
        // The server is destroyed at the end of this block, so the port is left with nothing
        // listening, and a connection to it is refused.
        QTcpServer foglaló;
        QVERIFY(foglaló.listen(QHostAddress::LocalHost));
        port = foglaló.serverPort();
    }
    QSignalSpy címek(m_ablak.get(), &QWidget::windowTitleChanged);

    m_ablak->betölt(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    // A stopped timer shows that the load has ended, even though it failed.
    QTRY_VERIFY_WITH_TIMEOUT(!időzítő()->isActive(), 20000);
    // The title settles on whatever name the engine gives its error page.
    QVERIFY(m_ablak->windowTitle() != dolgozik);
    // The window takes the view's own title for the error page, whatever that title is.
    QCOMPARE(m_ablak->windowTitle(), nézet()->title());
    QVERIFY(!címek.isEmpty());
}

QTEST_MAIN(tst_web)
#include "tst_web.moc"
