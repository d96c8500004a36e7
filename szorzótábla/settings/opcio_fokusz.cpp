// SPDX-License-Identifier: GPL-3.0-or-later
#include "opcio_fokusz.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

void tabhelyek(QButtonGroup *csoport)
{
    const QList<QAbstractButton *> gombok = csoport->buttons();
    // A group without a selection is entered at its first option.
    QAbstractButton *belépő = csoport->checkedButton();
    if (!belépő && !gombok.isEmpty())
        belépő = gombok.first();
    for (QAbstractButton *g : gombok)
        g->setFocusPolicy(g == belépő ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void tab_a_kijelöltre(QButtonGroup *csoport)
{
    tabhelyek(csoport);
    QObject::connect(csoport, &QButtonGroup::idToggled, csoport, [csoport](int, bool be) {
        if (be)
            tabhelyek(csoport);
    });
}
