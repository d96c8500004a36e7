// SPDX-License-Identifier: GPL-3.0-or-later
// Counts, in the benchmark's own process, the calls that make the program
// wait for the X server (a round trip: a request whose answer it waits for),
// the fonts fontconfig is asked to match (Qt asks once for every new font
// size it loads) and the openings of INI files in the settings folder. The counting functions stand in front of the libraries' own
// by symbol interposition, so the program's code is measured unchanged; the
// executable must export them (ENABLE_EXPORTS).
#pragma once

namespace mérés {

long x_körutak();        // waits for a reply from the X server so far
long betű_illesztések();  // FcFontMatch calls so far
long ini_megnyitások();   // opens of *.ini under $XDG_CONFIG_HOME so far

}  // namespace mérés
