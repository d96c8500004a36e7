// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablakkeret.h"
#include "beallitas_kezelo.h"
#include "form_szorzotabla.h"
#include "kijelzo.h"
#include "qt_forditas.h"
#include "stilus.h"
#include "zimzom.h"

#include <QApplication>

namespace {
const char *const kijelző_nélkül =
    "A szorzótábla grafikus program: nincs elérhető kijelző (a DISPLAY nincs beállítva, vagy az X "
    "kiszolgálója nem érhető el), ezért nem indítható. / The trainer needs a graphical display and "
    "none could be reached.";
}  // namespace

int main(int argc, char *argv[])
{
    if (!kijelzo::van_kijelző())
        return kijelzo::nincs_kijelző(kijelző_nélkül);
    kijelzo::XPróba x;
    QApplication app(argc, argv);
    if (!x.elérte())
        return kijelzo::nincs_kijelző(kijelző_nélkül);
    stílus::beállít(app);
    // The X window class comes from the application name, which otherwise is
    // the accented file name; task bars match it to the desktop entry's
    // StartupWMClass. The settings file keeps the file name (BeállításTár).
    app.setApplicationName(QStringLiteral(ZIMZOM_ABLAKOSZTALY));
    app.setDesktopFileName(QStringLiteral(ZIMZOM_APP_ID));
    qt_fordítás_betölt(app);
    // The settings in force, from the user's store under the program's name;
    // the main window plays with them and hands them to the settings dialog.
    BeallitasKezelo beállítások{BeállításTár()};
    form_szorzotabla ablak(beállítások);
    // Shown once laid out, which may wait for the window manager's word on
    // the frame.
    ablakkeret::ha_megvan(&ablak, [&ablak] { ablak.show(); });
    return app.exec();
}
