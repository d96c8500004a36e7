// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's look, as the secondary windows take it over: its caption,
// background colour and icon.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QDialog;
class QWidget;

namespace ablakminta {

inline const QString főcím = QStringLiteral("Zimzom Szorzótábla");
inline const QColor világos_narancs(255, 192, 128);
// The keyboard focus mark, and a number judged wrong: seen from across a
// classroom, also on a muted computer.
inline const QColor fókusz_szín(0, 40, 200);
inline const QColor hiba_szín(200, 0, 0);
inline const QColor hiba_háttér(255, 215, 215);

// The application icon in its designed sizes (16, 25, 32 and 48 pixels).
QIcon alkalmazás_ikon();

struct Minta
{
    QString felirat;
    QColor háttér;
    QIcon ikon;
};

// A window's caption, colour and icon, as the windows it opens take them over.
Minta ablaké(const QWidget *ablak);
// The designed caption, colour and icon: what a window opened without a main
// window takes over.
Minta tervezett();

// Shows `ablak` modal to the whole program, as exec() would, but returns at
// once: no event loop of its own runs inside the caller, so a drop, a key or a
// timer tick that opens a window has finished before anything else happens.
// It shows once the frame the window manager will give it is known. Its
// finished signal tells when it closed; a window that is to go when closed
// (Qt::WA_DeleteOnClose) is deleted after that.
void modálisan_megnyit(QDialog *ablak);

}  // namespace ablakminta
