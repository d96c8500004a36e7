// Test-side switches for the settings in force. Kept apart from the settings
// headers, which moc cannot read.
#pragma once

void gratulációt_kapcsol(bool be);
void autokészt_kapcsol(bool be);
// One chosen table (`tábla` 1..9) or, with `tábla` 0, random practice; and
// the maximum factor (3..20).
void gyakorlást_állít(int tábla, int maximum);
void válaszszámot_állít(int n);  // answer tiles, 2..6
// Presses OK in the settings dialog, as the user would.
void beállításokat_megerősít();
// File > "Beállítások": shows the dialog modally until something closes it.
void beállításokat_megjelenít();
