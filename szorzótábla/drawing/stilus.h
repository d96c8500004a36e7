// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the system's own, with two things done the cheap
// way. Every menu bar asks for its overflow button's icon when it is made, and
// the toolkit reads that picture with format detection, which loads every
// image-format plugin installed (and with them Qt SVG and libjpeg) to ask each
// whether it knows PNG. Read with the format named, the same picture costs a
// PNG decode. And the captions of labels and buttons, each fitted to its own
// point size, are drawn on copies of one load of the font (betumasolat.h)
// where the style underneath would draw them plainly, pixel for pixel alike.
#pragma once

class QApplication;
class QImage;
class QString;

namespace stílus {

// Call once, before the first window is made.
void beállít(QApplication &alkalmazás);

// Reads a PNG picture (of the program's resources) as PNG, without asking
// the image-format plugins; a null image when it cannot.
QImage png_olvas(const QString &út);

}  // namespace stílus
