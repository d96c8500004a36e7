// SPDX-License-Identifier: GPL-3.0-or-later
#include "cimke_betu.h"

#include <QLabel>

#include <algorithm>

namespace címkebetű {

// heightForWidth gives the height the text needs when wrapped at the label's present width, so the
// check only means something once the label has its final width.
bool befér_e(const QLabel *címke)
{
    return címke->heightForWidth(címke->width()) <= címke->height();
}

void befér(const QList<QLabel *> &címkék, double legkisebb)
{
    if (címkék.isEmpty())
        return;
    QFont betű = címkék.first()->font();
    if (betű.pointSizeF() <= 0)  // sized in pixels: left as it is
        return;
    for (;;) {
        for (QLabel *c : címkék)
            c->setFont(betű);
        const bool mind = std::all_of(címkék.cbegin(), címkék.cend(), befér_e);
        // Stops when all fit or when another half step would go below the floor: from 9 points
        // with legkisebb 6 it tries 9, 8.5 and so on down to 6, and keeps 6 whether or not the
        // texts fit.
        if (mind || betű.pointSizeF() - 0.5 < legkisebb)
            return;
        betű.setPointSizeF(betű.pointSizeF() - 0.5);
    }
}

}  // namespace címkebetű
