// SPDX-License-Identifier: GPL-3.0-or-later
// The eight settings: one table that names each (store key, dialog control,
// values, the value a fresh dialog shows) and one typed value that holds them.
// The store, the dialog and the game all go through these two.
#pragma once

#include "beallitas_tar.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <utility>

enum class Beállítás { játéktípus, gyakorlás, művelet, tábla, maximum, válaszszám, gratuláció, autokész };
inline constexpr int beállítások_száma = 8;

struct BeállításSor
{
    enum class Fajta { opciók, lista, jelölő };

    Beállítás melyik;
    QString kulcs;        // the store key in section "opt"
    QString vezérlő;      // the dialog control's name
    Fajta fajta;
    QStringList értékek;  // option captions or list items, by index; empty for a check box
    QVector<int> számok;  // a list's items as the numbers they mean, by index; empty otherwise
    int friss;            // the index (or check state) a fresh dialog shows

    // The largest valid stored value.
    int legnagyobb() const { return fajta == Fajta::jelölő ? 1 : int(értékek.size()) - 1; }
    // Read from the store when the key is absent or not one of ours: an option
    // group its own fresh value, a list or a check box what it holds now.
    int tartalék(int jelenlegi) const { return fajta == Fajta::opciók ? friss : jelenlegi; }
};

// In the order the store is read and written.
const std::array<BeállításSor, beállítások_száma> &beállítás_tábla();
const BeállításSor &beállítás_sor(Beállítás melyik);

// The settings as one value: each stored as what the store keeps (the
// selected option's index, the list index, the check state), read as what the
// game needs. A default-made value holds what a fresh dialog shows.
class Beállítások
{
public:
    enum class Játéktípus { eredmény, tag, vegyes };  // which number is missing
    enum class Művelet { szorzás, osztás, mindkettő };

    Beállítások();

    int index(Beállítás melyik) const { return m_index[size_t(melyik)]; }
    // False, and nothing changes, when `index` is outside the entry's values.
    bool index_beállít(Beállítás melyik, int index);

    Játéktípus játéktípus() const { return Játéktípus(index(Beállítás::játéktípus)); }
    bool egy_tábla() const { return index(Beállítás::gyakorlás) == 0; }
    Művelet művelet() const { return Művelet(index(Beállítás::művelet)); }
    // The number the selected list item means.
    int tábla() const { return szám(Beállítás::tábla); }
    int maximum() const { return szám(Beállítás::maximum); }
    int válaszszám() const { return szám(Beállítás::válaszszám); }
    bool gratuláció() const { return index(Beállítás::gratuláció) == 1; }
    bool automatikus_kész() const { return index(Beállítás::autokész) == 1; }

    bool operator==(const Beállítások &más) const { return m_index == más.m_index; }
    bool operator!=(const Beállítások &más) const { return !(*this == más); }

    // What a load of the stored `bejegyzések` makes of `jelenlegi`.
    static Beállítások betöltve(const BeállításTár::Bejegyzések &bejegyzések, const Beállítások &jelenlegi);
    // All eight entries as the store keeps them.
    QVector<std::pair<QString, QString>> mentéshez() const;

private:
    int szám(Beállítás melyik) const;

    std::array<int, beállítások_száma> m_index{};
};
