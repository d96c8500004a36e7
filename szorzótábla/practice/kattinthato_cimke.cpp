// SPDX-License-Identifier: GPL-3.0-or-later
#include "kattinthato_cimke.h"

#include <QMouseEvent>

void KattinthatoCimke::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release counts only if it is still inside the label, so one dragged off it does not.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit kattintva();
    QLabel::mouseReleaseEvent(event);
}
