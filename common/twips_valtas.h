// SPDX-License-Identifier: GPL-3.0-or-later
// Twips and pixels: 15 twips are one logical pixel. Both programs write their
// layout rules in twips and convert only at the edge, with these.
#pragma once

#include <QRect>
#include <QRectF>

#include <cmath>

namespace twips {

inline constexpr double pixelenként = 15.0;

inline int pixelre(double twip)
{
    return int(std::lround(twip / pixelenként));
}

inline double twipre(double pixel)
{
    return pixel * pixelenként;
}

inline QRect pixelben(const QRectF &tw)
{
    return QRect(pixelre(tw.left()), pixelre(tw.top()), pixelre(tw.width()), pixelre(tw.height()));
}

inline QRectF twipben(const QRect &px)
{
    return QRectF(twipre(px.left()), twipre(px.top()), twipre(px.width()), twipre(px.height()));
}

}  // namespace twips
