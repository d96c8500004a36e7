// SPDX-License-Identifier: GPL-3.0-or-later
// Test-side switches for the settings a main window plays with, in the words
// of the dialog (a table, a maximum, a number of tiles).
#pragma once

class BeallitasKezelo;

void gratulációt_kapcsol(BeallitasKezelo &beállítások, bool be);
void autokészt_kapcsol(BeallitasKezelo &beállítások, bool be);
// One chosen table (`tábla` 1..9) or, with `tábla` 0, random practice; and
// the maximum factor (3..20).
void gyakorlást_állít(BeallitasKezelo &beállítások, int tábla, int maximum);
void válaszszámot_állít(BeallitasKezelo &beállítások, int n);  // answer tiles, 2..6
