// SPDX-License-Identifier: GPL-3.0-or-later
// The winner drawing of the congratulation window. It is drawn from its SVG
// at build time, once for scale factor 1 and once for 2, onto the window's
// background, exactly as the window would draw it: the window then only
// copies pixels and needs no SVG renderer.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <cmath>

namespace gratulációs_kép {

// The picture box (Picture2) in the window, in twips.
inline const QRectF doboz(360, 120, 4935, 4935);
// The drawing's natural size, in twips; it stands in the middle of the box.
inline const QSizeF természetes(2506, 2822);

// The box's size in pixels at the given scale.
inline QSizeF doboz_pixelben(double arány)
{
    return doboz.size() / 15.0 * arány;
}

// The drawing's rectangle inside the box, in pixels at the given scale: its
// natural size rounded to whole pixels at scale 1, centred.
inline QRectF rajz_helye(double arány)
{
    const QSizeF rajz(std::lround(természetes.width() / 15.0), std::lround(természetes.height() / 15.0));
    const QSizeF box = doboz.size() / 15.0;
    return QRectF(QPointF((box.width() - rajz.width()) / 2, (box.height() - rajz.height()) / 2) * arány,
                  rajz * arány);
}

}  // namespace gratulációs_kép
