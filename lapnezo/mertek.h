// Window geometry in twips, the unit the viewer's layout rules are written
// in: 15 twips are one logical pixel. The viewer links no trainer code, so it
// keeps its own few conversions here; every pixel value comes from them.
#pragma once

#include <QRectF>
#include <QSizeF>

class QWidget;

namespace twips {

inline constexpr double pixelenként = 15.0;

int pixelre(double twip);
double twipre(double pixel);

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
