// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts for the wrapped labels of the help and About windows, whose sizes are
// fixed by design while the system's default font is not.
#pragma once

#include <QList>

class QLabel;

namespace címkebetű {

// Shrinks the labels' font half a point at a time, from the first label's
// size, until every text fits its label wrapped at the label's width. One size
// for all, so paragraphs side by side read alike. Never below `legkisebb`.
void befér(const QList<QLabel *> &címkék, double legkisebb = 6);

// Whether `címke`'s text, wrapped at its width, fits its height.
bool befér_e(const QLabel *címke);

}  // namespace címkebetű
