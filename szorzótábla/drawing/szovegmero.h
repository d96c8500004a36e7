// Measures text for the fitting rules. The real one asks the font; tests hand
// in one with simple arithmetic so every step of the size search is visible.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class SzövegMérő
{
public:
    virtual ~SzövegMérő() = default;
    // Width and height of `szöveg` in `betű`, in twips.
    virtual QSizeF méret(const QString &szöveg, const QFont &betű) const = 0;
};

class BetűMérő final : public SzövegMérő
{
public:
    QSizeF méret(const QString &szöveg, const QFont &betű) const override;
};

// The measurer the program uses.
const SzövegMérő &valódi_mérő();
