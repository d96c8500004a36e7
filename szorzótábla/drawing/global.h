// SPDX-License-Identifier: GPL-3.0-or-later
// The two shared drawing procedures of the trainer: fitting text into a box
// and placing windows.
#pragma once

#include "ablakminta.h"

#include <QString>
#include <QVariant>

class QWidget;
class KepDoboz;
class SzövegMérő;

namespace global {

inline const QString betűtípus = QStringLiteral("Times New Roman");
inline const QString helyőrző = QStringLiteral("Kéne írni ide valamit!");

// Writes `szöveg` into `cél`. A picture box gets the text drawn centred in the
// largest size that fits (or in `méret` points when that is not 0) and keeps
// it as its tag; a label or button gets it as its caption, with a font sized
// to about nine tenths of the control. Returns the text as finally used.
QString szöveg_illeszt(QWidget *cél, const QVariant &szöveg, float méret);
QString szöveg_illeszt(QWidget *cél, const QVariant &szöveg, float méret, const SzövegMérő &mérő);

// Sizes `ablak` to 90 % of the screen when `átméretez` is true and centres it
// (the main window).
void ablak_igazít(QWidget *ablak, bool átméretez);
// The same for a secondary window, which also takes the colour, icon and
// caption (as a prefix) of the main window, `fő`.
void ablak_igazít(QWidget *ablak, bool átméretez, const ablakminta::Minta &fő);
// Centres `ablak` on the screen by its outer size, frame included.
void középre_tesz(QWidget *ablak);

// The pure parts of the fitting, for tests and for anyone who needs a size
// without drawing.
QString normalizált(const QVariant &szöveg);
// Picture box: the last size of 8, 9, 10, ... at which the text fits in both
// directions (7 when even 8 does not). Found with few measurements, since the
// text's extent grows with its size.
double felület_betűméret(const QString &szöveg, QFont betű, double belső_szélesség,
                         double belső_magasság, const SzövegMérő &mérő);
// Label or button: the first size of 6, 7, 8, ... at which the text passes
// nine tenths of the control's width or height; no step back.
double felirat_betűméret(const QString &szöveg, QFont betű, double szélesség,
                         double magasság, const SzövegMérő &mérő);
// Text with a lower-case letter is centred at half height, other text (digits,
// signs) at 60 %.
bool van_kisbetű(const QString &szöveg);

}  // namespace global
