// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game, as plain text: the task as a
// sentence, a tile's place in the row, the news after each step. The news is
// built from the game itself, never read back from what the window shows.
#pragma once

#include <QString>
#include <QStringList>

class Jatek;

namespace felolvasas {

// The five shown elements of the task row as a sentence a child understands:
// {"3", "·", "4", "=", ""} reads "3 szorozva 4 egyenlő hiányzik".
QString feladat_mondat(const QStringList &elemek);
// The game's task row as it stands, the gap with its tile or empty.
QString mondat(const Jatek &játék);

// "1. válaszlehetőség a 6 közül" for the first of six tiles.
QString válaszlehetőség(int index, int darab);

// The counters as a sentence, one blank between words:
// "Megoldva: 1, Hiba: 0, egy feladatra jutó idő: 0:00:07".
QString statisztika(const Jatek &játék);

// The news after a check: right or wrong and the counters, and for a right
// answer the task that follows it.
QString ítélet(bool jó, const Jatek &játék);
QString új_feladat(const Jatek &játék);
// A tile went into the gap: the row read again with it.
QString lerakva(const Jatek &játék);
// The tile showing `szám` came back from the gap to the row.
QString visszavéve(const QString &szám, const Jatek &játék);

inline const QString hiányzik = QStringLiteral("hiányzik");
inline const QString rés_leírás = QStringLiteral("a hiányzó szám helye");
inline const QString rossz_rés_leírás = QStringLiteral("a hiányzó szám helye, rossz válasz");

}  // namespace felolvasas
