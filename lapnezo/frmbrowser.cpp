// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmbrowser.h"

#include "ablakkeret.h"
#include "bongeszokomponens.h"
#include "mertek.h"
#include "webenginekomponens.h"

#include <QTimer>

#include <algorithm>

namespace {

const QString dolgozik = QStringLiteral("Working...");

// The page keeps this far from every edge of the client area.
constexpr double margó = 50;

}  // namespace

frmBrowser::frmBrowser(BongeszoKomponens *komponens, QWidget *parent)
    : QWidget(parent)
    , brwWebBrowser(komponens ? komponens : new WebEngineKomponens(this))
    , timTimer(new QTimer(this))
    , m_képernyő(&twips::képernyő)
{
    setObjectName(QStringLiteral("frmBrowser"));
    brwWebBrowser->setParent(this);
    brwWebBrowser->widget()->setParent(this);

    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::ütem);
    connect(brwWebBrowser, &BongeszoKomponens::downloadComplete, this, &frmBrowser::letöltés_kész);
}

frmBrowser::~frmBrowser() = default;

void frmBrowser::képernyő_forrás(KépernyőForrás forrás)
{
    m_képernyő = std::move(forrás);
}

void frmBrowser::betölt(const QString &kezdőcím)
{
    // Sized and centred by the outer size, so restoring gives the window
    // placed frame and all: the rest waits for the window manager's word on
    // the frame.
    ablakkeret::kér(this);
    ablakkeret::ha_megvan(this, [this, kezdőcím] { megjelenít(kezdőcím); });
}

void frmBrowser::megjelenít(const QString &kezdőcím)
{
    const QSizeF képernyő = m_képernyő ? m_képernyő() : QSizeF();
    if (!képernyő.isEmpty()) {
        const float magasság = 0.9F * float(képernyő.height());
        const float szélesség = 0.9F * float(képernyő.width());
        QRectF külső = twips::külső(this);
        külső.setSize(QSizeF(szélesség, magasság));
        twips::külső_beállít(this, külső);

        // Centred by the size the window really took, whole pixels and all.
        külső = twips::külső(this);
        külső.moveTop(képernyő.height() / 2 - külső.height() / 2);
        külső.moveLeft(képernyő.width() / 2 - külső.width() / 2);
        twips::külső_beállít(this, külső);
    }

    // Maximised before it is shown, so the size above is what restoring gives.
    setWindowState(windowState() | Qt::WindowMaximized);
    elrendez();
    show();

    StartingAddress = kezdőcím;
    timTimer->start();
    brwWebBrowser->navigate(StartingAddress);
}

bool frmBrowser::event(QEvent *esemény)
{
    // The web view needs a top-level window of another kind, so Qt makes the
    // shown window's native window again; the new one comes up not maximised
    // and the window follows it. Maximised again when that happens.
    const bool eredmény = QWidget::event(esemény);
    if (esemény->type() == QEvent::WinIdChange && isVisible() && (windowState() & Qt::WindowMaximized))
        m_újra_maximalizál = true;
    else if (esemény->type() == QEvent::WindowStateChange && m_újra_maximalizál
             && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        m_újra_maximalizál = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    return eredmény;
}

void frmBrowser::resizeEvent(QResizeEvent *esemény)
{
    QWidget::resizeEvent(esemény);
    elrendez();
}

void frmBrowser::elrendez()
{
    // A minimised or tiny window leaves no room inside the margins: the page
    // then shrinks to nothing instead of to a negative size.
    const QSizeF kliens = twips::belső_méret(this);
    const QRectF lap(margó, margó,
                     std::max(0.0, kliens.width() - 2 * margó),
                     std::max(0.0, kliens.height() - 2 * margó));
    twips::téglalap_beállít(brwWebBrowser->widget(), lap);
}

void frmBrowser::ütem()
{
    if (brwWebBrowser->busy()) {
        setWindowTitle(dolgozik);
        return;
    }
    // Only the start page is watched: nothing starts the timer again.
    timTimer->stop();
    setWindowTitle(brwWebBrowser->locationName());
}

void frmBrowser::letöltés_kész()
{
    setWindowTitle(brwWebBrowser->locationName());
}
