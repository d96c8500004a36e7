// SPDX-License-Identifier: GPL-3.0-or-later
#include "webenginekomponens.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The viewer has one window: a link or script that asks for a new window
// opens its address in the same view instead.
void ugyanott_nyit(QWebEnginePage *oldal, const QWebEngineNewWindowRequest &kérés)
{
    const QUrl cím = kérés.requestedUrl();
    // Only web addresses: loading from here would bypass the engine's own
    // refusal to let a web page open local files.
    const QString séma = cím.scheme().toLower();
    if (séma != QLatin1String("http") && séma != QLatin1String("https"))
        return;
    // The request arrives in the middle of the page's own call; load after it.
    QTimer::singleShot(0, oldal, [oldal, cím] { oldal->load(cím); });
}

}  // namespace

WebEngineKomponens::WebEngineKomponens(QWidget *szülő)
    : BongeszoKomponens(szülő)
    , m_nézet(new QWebEngineView(szülő))
{
    m_nézet->setObjectName(QStringLiteral("brwWebBrowser"));
    QWebEnginePage *oldal = m_nézet->page();
    connect(oldal, &QWebEnginePage::newWindowRequested, oldal,
            [oldal](QWebEngineNewWindowRequest &kérés) { ugyanott_nyit(oldal, kérés); });
    connect(m_nézet, &QWebEngineView::loadFinished, this, [this] {
        m_kért = false;
        emit downloadComplete();
    });
}

WebEngineKomponens::~WebEngineKomponens() = default;

QWidget *WebEngineKomponens::widget()
{
    return m_nézet;
}

void WebEngineKomponens::navigate(const QString &cím)
{
    m_kért = true;
    m_nézet->load(QUrl::fromUserInput(cím));
}

bool WebEngineKomponens::busy() const
{
    return m_kért || m_nézet->page()->isLoading();
}

QString WebEngineKomponens::locationName() const
{
    return m_nézet->title();
}
