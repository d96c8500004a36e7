// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablakminta.h"

#include "global.h"
#include "stilus.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace ablakminta {

QIcon alkalmazás_ikon()
{
    // Drawn from the SVG at build time: no SVG renderer at start-up.
    static const QIcon ikon = [] {
        QIcon i;
        for (const int méret : {16, 25, 32, 48})
            i.addPixmap(QPixmap::fromImage(stílus::png_olvas(QStringLiteral(":/zimzom/ikon/%1.png").arg(méret))));
        return i;
    }();
    return ikon;
}

QWidget *főablak()
{
    const auto ablakok = QApplication::topLevelWidgets();
    for (QWidget *w : ablakok) {
        if (w->objectName() == global::főablak_neve)
            return w;
    }
    return nullptr;
}

Minta főablaké()
{
    if (const QWidget *fő = főablak())
        return {fő->windowTitle(), fő->palette().color(QPalette::Window), fő->windowIcon()};
    return {főcím, világos_narancs, alkalmazás_ikon()};
}

}  // namespace ablakminta
