// SPDX-License-Identifier: GPL-3.0-or-later
// The page viewer: one window that shows the maker's homepage.
#include "frmbrowser.h"
#include "kijelzo.h"
#include "qt_forditas.h"

#include <QApplication>

#include <algorithm>

#ifdef LAPNEZO_BENCH
#include "bench/meres.h"
#endif

namespace {
const char *const kijelző_nélkül =
    "A lapnezo grafikus program: nincs elérhető kijelző (a DISPLAY nincs beállítva, vagy az X "
    "kiszolgálója nem érhető el), ezért nem indítható. / The page viewer needs a graphical display "
    "and none could be reached.";
}  // namespace

int main(int argc, char *argv[])
{
    if (!kijelzo::van_kijelző())
        return kijelzo::nincs_kijelző(kijelző_nélkül);
    // The viewer reads no command line: Qt and the web engine see the
    // program name only, so no argument can change what it opens or how.
    int csak_név = std::min(argc, 1);
    kijelzo::XPróba x;
    QApplication app(csak_név, argv);
    if (!x.elérte())
        return kijelzo::nincs_kijelző(kijelző_nélkül);
    qt_fordítás_betölt(app);

    frmBrowser ablak;
#ifdef LAPNEZO_BENCH
    meres::figyel(&ablak);
    ablak.betölt(meres::kezdőcím());
#else
    ablak.betölt();
#endif
    return app.exec();
}
