// SPDX-License-Identifier: GPL-3.0-or-later
// The web component of the real viewer: a QWebEngineView.
#pragma once

#include "bongeszokomponens.h"

class QWebEngineView;
class QWidget;

class WebEngineKomponens : public BongeszoKomponens
{
    Q_OBJECT

public:
    // The view becomes a child of the given parent widget.
    explicit WebEngineKomponens(QWidget *szülő);
    ~WebEngineKomponens() override;

    QWidget *widget() override;
    void navigate(const QString &cím) override;
    bool busy() const override;
    QString locationName() const override;

    QWebEngineView *nézet() const { return m_nézet; }

private:
    QWebEngineView *m_nézet;
    // The view reports a load as started only later, through the event loop;
    // until it finishes, a requested navigation counts as busy from the call on.
    bool m_kért = false;
};
