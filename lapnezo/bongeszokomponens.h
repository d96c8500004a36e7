// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer window uses of its web component, and nothing more: the
// window's logic runs the same against the real web view and a test double.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class BongeszoKomponens : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The widget that shows the page; the window places it.
    virtual QWidget *widget() = 0;

    // Starts loading the address; the result comes later.
    virtual void navigate(const QString &cím) = 0;

    // True from a navigate until the component has finished with it.
    virtual bool busy() const = 0;

    // The display name of the page now shown (its title).
    virtual QString locationName() const = 0;

signals:
    // Every finished download of a page, failed ones and pages reached
    // through links included.
    void downloadComplete();
};
