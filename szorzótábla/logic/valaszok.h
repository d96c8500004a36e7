// SPDX-License-Identifier: GPL-3.0-or-later
// The answer tiles' numbers: the right answer on a random tile, distinct
// distractors near it.
#pragma once

#include <QVector>

class VéletlenForrás;

struct Válaszsor
{
    int helyes_index = 0;  // the tile that carries the right answer
    QVector<int> értékek;  // one number per tile
};

// v/10 rounded, exact halves to the even neighbour, at least 6.
int terjedés(int helyes);

// n tiles for the right answer `helyes` (at least 1). Draws the right tile
// first, then the distractors tile by tile in index order.
Válaszsor válaszokat_készít(int helyes, int n, VéletlenForrás &véletlen);
