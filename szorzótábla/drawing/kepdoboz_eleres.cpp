// SPDX-License-Identifier: GPL-3.0-or-later
#include "kepdoboz_eleres.h"

#include "kepdoboz.h"

#include <QAccessibleWidget>

namespace {

// Accessible view of a KepDoboz: role, actions and key binding follow lenyomható() at each query,
// so a box that becomes pressable or stops being so is reported correctly without a new interface.
class KepDobozEleres : public QAccessibleWidget
{
public:
    explicit KepDobozEleres(KepDoboz *doboz)
        : QAccessibleWidget(doboz, QAccessible::StaticText)
    {
    }

    KepDoboz *doboz() const { return static_cast<KepDoboz *>(widget()); }

    QAccessible::Role role() const override
    {
        return doboz()->lenyomható() ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *szülő = QAccessibleWidget::parent();
        // A Qt parent that implements AkadalymentesCsoport may name a node of its own for this
        // widget; when it returns nullptr, or the parent is not such a group, the ordinary widget
        // parent stands.
        if (auto *csoport = dynamic_cast<AkadalymentesCsoport *>(szülő)) {
            if (QAccessibleInterface *csomópont = csoport->csoportja(widget()))
                return csomópont;
        }
        return szülő;
    }

    QStringList actionNames() const override
    {
        QStringList nevek = QAccessibleWidget::actionNames();
        if (doboz()->lenyomható())
            nevek.prepend(pressAction());
        return nevek;
    }

    void doAction(const QString &név) override
    {
        // Press is performed through lenyom(true); any other name, or press on a box that cannot
        // be pressed, goes to the base class.
        if (név == pressAction() && doboz()->lenyomható())
            doboz()->lenyom(true);
        else
            QAccessibleWidget::doAction(név);
    }

    QStringList keyBindingsForAction(const QString &név) const override
    {
        if (név == pressAction() && doboz()->lenyomható())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(név);
    }
};

QAccessibleInterface *gyár(const QString &osztály, QObject *objektum)
{
    // Returning nullptr for other classes lets Qt fall back to its other factories.
    if (osztály == QLatin1String("KepDoboz"))
        return new KepDobozEleres(static_cast<KepDoboz *>(objektum));
    return nullptr;
}

}  // namespace

namespace kepdoboz_eleres {

void telepít()
{
    // A function-local static runs the lambda once, so repeated telepít() calls install the
    // factory only once.
    static const bool kész = [] {
        QAccessible::installFactory(gyár);
        return true;
    }();
    Q_UNUSED(kész);
}

}  // namespace kepdoboz_eleres
