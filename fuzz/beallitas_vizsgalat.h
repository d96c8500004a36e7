// SPDX-License-Identifier: GPL-3.0-or-later
// One round of hostile input against the settings store and the settings
// dialog: the fuzz target runs it on every input, the regression test on every
// file of the corpus. Nothing here is a Q_OBJECT, so the accented names of the
// settings headers stay out of moc's way.
//
// The input:
//   byte 0, bit 0   0: the rest of the input is the settings file as it is;
//                   1: the rest is split at NUL bytes, the first eight pieces
//                      are the values of the eight keys ("tip=<piece>" and so
//                      on under [opt]), the remaining pieces follow as lines
//   byte 0, bit 1   a folder stands where the file belongs (the content goes)
//   byte 0, bit 2   before OK the user picks the choices byte 1 encodes; the
//                   rest then starts at byte 2
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the file under `mappa`, loads the settings in force from it, shows
// them in the dialog, then presses "Mégsem" and OK there. Returns the rules
// that were broken; empty when all held.
QStringList beállítás_vizsgálat(const QByteArray &bemenet, const QString &mappa);

// The file content and layout the input asks for, as beállítás_vizsgálat
// writes it (for writing seeds).
QByteArray beállítás_fájl(const QByteArray &bemenet);
