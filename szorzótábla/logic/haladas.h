// SPDX-License-Identifier: GPL-3.0-or-later
// What the map of the facts shows, without a window: which facts the
// settings in force practise, the facts missed most often, and the table a
// spreadsheet reads.
#pragma once

#include "teny.h"

#include <QString>
#include <QVector>

#include <utility>

class Beállítások;

// The grid's facts for one operation, row by row: one-table practice that
// table × 1–10 (one column), random practice 1–max × 1–max.
struct Térkép
{
    int sorok = 0;     // first factors 1..sorok
    int oszlopok = 0;  // second factors, listed in `szorzók`
    QVector<int> szorzók;
    bool szorzás = true;

    static Térkép beállítás_szerint(const Beállítások &beállítás, bool szorzás);
    Tény tény(int sor, int oszlop) const { return {szorzás, sor + 1, szorzók.value(oszlop)}; }
};

// The facts with the most mistakes, most first (ties by the fact's order),
// at most `n`.
QVector<std::pair<Tény, int>> legtöbbet_hibázott(const TényTábla &tábla, int n);

// One row per fact of both operations' grids, with a header; UTF-8 text,
// comma-separated, every field plain (no comma or quote ever occurs).
QByteArray csv(const TényTábla &tábla, const Beállítások &beállítás);

// "Ma: 12 feladat, 9 elsőre jó, 4 hiba"
QString számok_szövege(const QString &mikor, const Számok &számok);
