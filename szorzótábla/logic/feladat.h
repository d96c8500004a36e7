// SPDX-License-Identifier: GPL-3.0-or-later
// The task generator: one multiplication, shown as itself or as the inverse
// division, with one of its three numbers hidden.
#pragma once

#include <QString>
#include <QtGlobal>

class Beállítások;
class VéletlenForrás;

struct Feladvány
{
    qint16 szorzandó = 0;
    qint16 szorzó = 0;
    qint16 szorzat = 0;
    QString helyes;        // the five element texts joined, e.g. "3·4=12"
    quint8 hiányzó = 0;    // 0, 2 or 4: the element the child fills
    bool szorzás = false;  // false: shown as the inverse division

    static constexpr int elemszám = 5;
    // The text of element i (0..4): number, operator, number, "=", number.
    QString elem(int i) const;
    // The number element i (0, 2 or 4) shows; 0 for the others.
    int szám(int i) const;
};

inline const QString szorzásjel = QStringLiteral("\u00B7");

// Draws a new task. The draws come in a fixed order (operation, factors,
// hidden element) so a scripted source can steer every case.
// Reads the practice mode, the table, the maximum, the operation and the
// game type.
Feladvány feladatot_készít(const Beállítások &beállítás, VéletlenForrás &véletlen);

// The text the task row and the tiles are fitted on, one size for all of them:
// the square of the largest factor, unless that has fewer digits than the
// longest number a task or a tile can show under these settings (one table
// runs up to ten times the table; a distractor may lie a little above the
// largest product), in which case that number, so no number is ever wider
// than the text its box was fitted on.
QString betűalap(const Beállítások &beállítás);

// The task of a given multiplication, shown as itself or as the division;
// only the hidden element is drawn, as for any task of these settings.
Feladvány feladat_tényezőkkel(const Beállítások &beállítás, bool szorzás, int szorzandó, int szorzó,
                              VéletlenForrás &véletlen);
