// SPDX-License-Identifier: GPL-3.0-or-later
#include "foablak_proba.h"

#include "kepdoboz.h"
#include "mag_veletlen.h"

FőablakPróba::FőablakPróba(const std::function<void(BeallitasKezelo &)> &előtte)
{
    // This runs before the window exists, so its first task is already made with these settings.
    if (előtte)
        előtte(beállítások);
    form_szorzotabla::Kellékek k;
    // The clock reads the member `most` at each call, so a test moves time by assigning to it.
    k.óra = [this] { return most; };
    k.sípoló = [this] { ++sípolások; };
    k.kilépő = [this] { ++kilépések; };
    k.véletlen = std::make_shared<MagVéletlen>();
    ablak = std::make_unique<form_szorzotabla>(beállítások, k);
}

FőablakPróba::~FőablakPróba() = default;

int FőablakPróba::rés() const
{
    return ablak->feladvány().hiányzó;
}

KepDoboz *FőablakPróba::rés_doboz() const
{
    return ablak->feladat_elem(rés());
}

KepDoboz *FőablakPróba::csempe(bool helyes) const
{
    const QString válasz = ablak->feladvány().elem(rés());
    for (int i = 0; i < ablak->csempék_száma(); ++i) {
        // A tile's tag is compared with the text missing at the gap, and the first tile in order
        // whose match equals `helyes` wins. The result is null when no tile fits.
        if ((ablak->csempe(i)->tag() == válasz) == helyes)
            return ablak->csempe(i);
    }
    return nullptr;
}

int FőablakPróba::rejtett_csempék() const
{
    int n = 0;
    // Only hidden tiles are counted; tiles that are shown add nothing.
    for (int i = 0; i < ablak->csempék_száma(); ++i)
        n += ablak->csempe(i)->isHidden() ? 1 : 0;
    return n;
}
