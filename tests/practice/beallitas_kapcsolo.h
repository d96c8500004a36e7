// Test-side switches for the settings in force. Kept apart from the settings
// headers, which moc cannot read.
#pragma once

void gratulációt_kapcsol(bool be);
void autokészt_kapcsol(bool be);
// Presses OK in the settings dialog, as the user would.
void beállításokat_megerősít();
// File > "Beállítások": shows the dialog modally until something closes it.
void beállításokat_megjelenít();
