// SPDX-License-Identifier: GPL-3.0-or-later
// Window and control geometry in twips, the unit every layout rule of the
// trainer is written in. Conversion to pixels happens only here, with the
// conversions both programs share.
#pragma once

#include "twips_valtas.h"

#include <QRectF>
#include <QSizeF>

class QWidget;

namespace twips {

// A control's rectangle in twips relative to its parent. The exact twips
// value set last is remembered, so arithmetic that reads back what it wrote
// is not thrown off by rounding to whole pixels; once the widget is moved by
// other means, its pixel geometry counts again.
QRectF téglalap(const QWidget *vezérlő);
void téglalap_beállít(QWidget *vezérlő, const QRectF &tw);
void bal_beállít(QWidget *vezérlő, double tw);
void felső_beállít(QWidget *vezérlő, double tw);
void szélesség_beállít(QWidget *vezérlő, double tw);
void magasság_beállít(QWidget *vezérlő, double tw);

// Top-level windows: the outer rectangle includes the frame and, for a main
// window, its menu bar; the inner size is the client area below them.
QRectF külső(const QWidget *ablak);
void külső_beállít(QWidget *ablak, const QRectF &tw);
QSizeF belső_méret(const QWidget *ablak);
QSizeF keret_többlet(const QWidget *ablak);  // outer minus inner

// The whole primary screen. Tests replace it to lay windows out for a screen
// they choose.
QSizeF képernyő();
void képernyő_helyett(const QSizeF &tw);  // empty size: the real screen again

}  // namespace twips
