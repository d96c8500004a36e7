// SPDX-License-Identifier: GPL-3.0-or-later
// Measures text for the fitting rules. The real one asks the font; tests hand
// in one with simple arithmetic so every step of the size search is visible.
#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

class SzövegMérő
{
public:
    virtual ~SzövegMérő() = default;
    // Width and height of `szöveg` in `betű`, in twips.
    virtual QSizeF méret(const QString &szöveg, const QFont &betű) const = 0;
    // A point size of `betű`'s face (its size aside) that is cheap to measure
    // at because it was measured before; 0 when there is none. The size
    // search starts there instead of at its smallest size.
    virtual double ismert_méret(const QFont &betű) const
    {
        Q_UNUSED(betű);
        return 0;
    }
};

// The real font, measured on copies of the face the toolkit loaded once
// (betumasolat.h), or by the toolkit itself where a copy would not measure
// alike. Measurements are kept, so boxes of equal size and text share them,
// and the last size measured of each face is the next search's start.
class BetűMérő final : public SzövegMérő
{
public:
    QSizeF méret(const QString &szöveg, const QFont &betű) const override;
    double ismert_méret(const QFont &betű) const override;

private:
    mutable QHash<QString, QSizeF> m_mérések;  // by text and font
    mutable QHash<QString, double> m_utolsó;   // by face: the last size measured
};

// The measurer the program uses.
const SzövegMérő &valódi_mérő();
