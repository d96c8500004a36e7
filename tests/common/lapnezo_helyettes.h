// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in page viewer beside the test program, where the trainer looks for
// the real one. It writes one line per start: the number of its arguments.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct LapnézőHelyettes
{
    QString program;
    QTemporaryDir mappa;
    QString napló;

    // Nothing is there yet: a start finds no viewer.
    LapnézőHelyettes();
    ~LapnézőHelyettes();

    // Puts the script in place; with `futtatható` false it cannot be started.
    void telepít(bool futtatható = true);
    // A line per start, each the count of the arguments it got.
    QStringList indulások() const;
};
