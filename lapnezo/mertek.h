// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry in twips, the unit the viewer's layout rules are written
// in. The viewer links no trainer code: it shares only the conversions of
// common/, and keeps its own few window rules here.
#pragma once

#include "twips_valtas.h"

#include <QRectF>
#include <QSizeF>

class QWidget;

namespace twips {

// A child control's rectangle relative to its parent.
void téglalap_beállít(QWidget *vezérlő, const QRectF &tw);

// A top-level window's outer rectangle (frame included, as far as the frame is
// known yet) and its client area.
QRectF külső(const QWidget *ablak);
void külső_beállít(QWidget *ablak, const QRectF &tw);
QSizeF belső_méret(const QWidget *ablak);

// The whole primary screen.
QSizeF képernyő();

}  // namespace twips
