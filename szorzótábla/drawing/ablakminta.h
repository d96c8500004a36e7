// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's look, as the secondary windows take it over: its caption,
// background colour and icon.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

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

// The running main window's caption, colour and icon; the designed ones while
// no main window exists.
Minta főablaké();
QWidget *főablak();

}  // namespace ablakminta
