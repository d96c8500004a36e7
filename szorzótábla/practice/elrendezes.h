// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout rules, in twips, as pure arithmetic. W and H are
// the window's inner width and height at the moment the rule is applied.
#pragma once

namespace elrendezes {

inline constexpr double margó = 120;          // edge and gap between rows
inline constexpr double csempe_köz = 120;      // gap between answer tiles
inline constexpr double kész_magasság = 855;   // the button keeps its design height

inline double sor_magasság(double H) { return H / 15; }        // instruction, statistics, maker lines
inline double feladat_szélesség(double W) { return (W - 240) / 5; }
inline double feladat_magasság(double H) { return 0.25 * H; }
inline double csempe_magasság(double feladat_magasság) { return 0.8 * feladat_magasság; }
inline double kész_szélesség(double W) { return W / 3; }
inline double kész_bal(double W) { return W / 2 - kész_szélesség(W) / 2; }

// Answer tiles: the same width for any count, the row centred.
inline double csempe_szélesség(double S) { return (S - 240) / 6 - 120; }
inline double csempesor_bal(double S, int n)
{
    return S / 2 - ((csempe_szélesség(S) + csempe_köz) * n / 2 - 60);
}

}  // namespace elrendezes
