// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's only window: a web page that fills the client area up to a
// narrow margin, with the page's name as the window title. It has no
// toolbar, address label or address box: nothing would ever show them.
#pragma once

#include <zimzom.h>

#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>

class BongeszoKomponens;
class QTimer;

class frmBrowser : public QWidget
{
    Q_OBJECT

public:
    // The window takes the component over; without one it shows a real web
    // view.
    explicit frmBrowser(BongeszoKomponens *komponens = nullptr, QWidget *parent = nullptr);
    ~frmBrowser() override;

    // The screen size in twips that the load sequence sizes the window for;
    // by default the primary screen.
    using KépernyőForrás = std::function<QSizeF()>;
    void képernyő_forrás(KépernyőForrás forrás);

    // The load sequence: sizes, maximises and shows the window, then opens
    // the start address. The program always opens the maker's homepage.
    // Where the window manager is asked for the window's frame, all that
    // waits for its answer (see ablakkeret::ha_megvan).
    void betölt(const QString &kezdőcím = QStringLiteral(ZIMZOM_HONLAP_URL));

    QString StartingAddress;

protected:
    void resizeEvent(QResizeEvent *esemény) override;
    bool event(QEvent *esemény) override;

private:
    void megjelenít(const QString &kezdőcím);
    void elrendez();
    void ütem();
    void letöltés_kész();

    BongeszoKomponens *brwWebBrowser;
    QTimer *timTimer;
    KépernyőForrás m_képernyő;
    bool m_újra_maximalizál = false;
};
