// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the viewer's benchmark: the least program that shows a
// page in a QWebEngineView with its title as the window title. It opens
// LAPNEZO_BENCH_URL and ends once the title is there.
#include "meres.h"

#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWebEngineView nézet;
    meres::figyel(&nézet);
    QObject::connect(&nézet, &QWebEngineView::loadFinished, &nézet,
                     [&nézet] { nézet.setWindowTitle(nézet.title()); });
    // The viewer's restored size, so both draw the same area where no
    // window manager maximises them.
    nézet.resize(nézet.screen()->size() * 0.9);
    nézet.showMaximized();
    nézet.load(QUrl(meres::kezdőcím()));
    return app.exec();
}
