// The page viewer: one window that shows the maker's homepage.
#include "frmbrowser.h"
#include "qt_forditas.h"

#include <QApplication>

#include <algorithm>

#ifdef LAPNEZO_BENCH
#include "bench/meres.h"
#endif

int main(int argc, char *argv[])
{
    // The viewer reads no command line: Qt and the web engine see the
    // program name only, so no argument can change what it opens or how.
    int csak_név = std::min(argc, 1);
    QApplication app(csak_név, argv);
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
