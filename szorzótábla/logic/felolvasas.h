// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game, as plain text: the task as a
// sentence, a tile's place in the row, the news after a judgement.
#pragma once

#include <QString>
#include <QStringList>

namespace felolvasas {

// The five shown elements of the task row as a sentence a child understands:
// {"3", "·", "4", "=", ""} reads "3 szorozva 4 egyenlő hiányzik".
QString feladat_mondat(const QStringList &elemek);

// "1. válaszlehetőség a 6 közül" for the first of six tiles.
QString válaszlehetőség(int index, int darab);

// The news after a check: right or wrong, the statistics line, and for a right
// answer the task that follows it.
QString ítélet(bool jó, const QString &statisztika, const QString &új_feladat);
QString új_feladat(const QString &mondat);

inline const QString hiányzik = QStringLiteral("hiányzik");
inline const QString rés_leírás = QStringLiteral("a hiányzó szám helye");
inline const QString rossz_rés_leírás = QStringLiteral("a hiányzó szám helye, rossz válasz");

}  // namespace felolvasas
