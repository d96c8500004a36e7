// SPDX-License-Identifier: GPL-3.0-or-later
// A web component that does only what the test tells it to.
#pragma once

#include "bongeszokomponens.h"

#include <QStringList>
#include <QWidget>

// Every navigate call is recorded in címek. busy and locationName return foglalt and név, which
// the test sets directly, and kész emits downloadComplete when the test calls it.
class KomponensDupla : public BongeszoKomponens
{
    Q_OBJECT

public:
    KomponensDupla() : m_lap(new QWidget) { m_lap->setObjectName(QStringLiteral("brwWebBrowser")); }
    ~KomponensDupla() override
    {
        // The page is deleted here only if no parent has taken it over; once it has one, the
        // parent deletes it.
        if (m_lap && !m_lap->parent())
            delete m_lap;
    }

    QWidget *widget() override { return m_lap; }
    void navigate(const QString &cím) override { címek << cím; }
    bool busy() const override { return foglalt; }
    QString locationName() const override { return név; }

    void kész() { emit downloadComplete(); }

    bool foglalt = true;
    QString név;
    QStringList címek;

private:
    QWidget *m_lap;
};
