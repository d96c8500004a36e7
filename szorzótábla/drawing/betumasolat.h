// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of a face at any pixel size, scaled by FreeType from the one size of
// it the toolkit loaded. Every size the toolkit loads itself costs it a
// fontconfig substitution and a match against every installed font, only to
// learn rendering settings; the text fitting tries two or three sizes per box,
// so on the copies it measures (and the captions and picture boxes draw)
// without those. A copy lays out and draws one line as the toolkit does with
// the font itself, given that fontconfig gives the face the same settings at
// every size from 8 pixels up, as the system's own rules do. What a copy
// would not keep (fontconfig's autohint, the toolkit's own emboldening of a
// face without bold) makes the face the toolkit's.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace betumasolat {

// The face a font names, whatever its size, with the hinting asked of it;
// lines under or through the text aside (they change no measurement).
QString arca(QFont betű);

// The resolution the toolkit sizes fonts at when no device is given (as
// QFontMetricsF does); 0 when there is no screen.
int alap_dpi();

// `betű`'s face at the pixel size the toolkit gives `betű` at `dpi`. Invalid
// when `szöveg` in `betű` needs the toolkit's own text machinery: a character
// the face lacks (the toolkit would take it from another font), a line break,
// right-to-left or non-Latin writing, letter or word spacing, capitals set by
// the font, a size below 8 pixels, or a face that copies would not render
// alike or that the toolkit sizes otherwise than reckoned.
QRawFont méretezett(const QFont &betű, const QString &szöveg, int dpi);

// One line of `szöveg` in `betű`, laid out on `másolat` (its copy from
// méretezett) as the toolkit lays out a line; drawn at a point, it comes out
// as QPainter::drawText at that point with the top-left alignment.
std::shared_ptr<QTextLayout> sor(const QFont &betű, const QRawFont &másolat, const QString &szöveg);

// The width and height of that line, in pixels, as QFontMetricsF gives them.
QSizeF sor_mérete(const QFont &betű, const QRawFont &másolat, const QString &szöveg);

// Draws `szöveg` into `hely` as QPainter::drawText(hely, jelzők, szöveg)
// does, on a copy of the painter's font. Draws nothing and returns false
// where the text, the font or the flags need the toolkit's own machinery.
bool dobozba_rajzol(QPainter *festő, const QRect &hely, int jelzők, const QString &szöveg);

}  // namespace betumasolat
