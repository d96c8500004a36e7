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

#include <memory>

// The settings in force and their dialog on one store under `mappa`. Like the
// main window, it makes the dialog once and shows it again for every input;
// each input starts as a program start does, reading the store afresh.
class BeállításVizsgáló
{
public:
    explicit BeállításVizsgáló(const QString &mappa);
    ~BeállításVizsgáló();
    BeállításVizsgáló(const BeállításVizsgáló &) = delete;
    BeállításVizsgáló &operator=(const BeállításVizsgáló &) = delete;

    // Writes the file, loads the settings in force from it, shows them in
    // the dialog, then presses "Mégsem" and OK there. Returns the rules that
    // were broken; empty when all held.
    QStringList vizsgál(const QByteArray &bemenet);

private:
    struct Részek;
    std::unique_ptr<Részek> m;
};

// One input on a store and dialog of its own.
QStringList beállítás_vizsgálat(const QByteArray &bemenet, const QString &mappa);

// The file content and layout the input asks for, as beállítás_vizsgálat
// writes it (for writing seeds).
QByteArray beállítás_fájl(const QByteArray &bemenet);
