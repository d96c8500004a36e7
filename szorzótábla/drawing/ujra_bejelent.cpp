// SPDX-License-Identifier: GPL-3.0-or-later
#include "ujra_bejelent.h"

#include <QAccessible>
#include <QWidget>

namespace akadalymentes {

void fókuszt_újra_jelez(QWidget *w)
{
    if (!w || !QAccessible::isActive() || !w->hasFocus() || !w->isActiveWindow())
        return;
    // The next query makes a fresh interface with an id of its own; the old
    // one answers nothing any more.
    if (QAccessibleInterface *régi = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(régi));
    QAccessibleEvent fókusz(w, QAccessible::Focus);
    QAccessible::updateAccessibility(&fókusz);
}

}  // namespace akadalymentes
