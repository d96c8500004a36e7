// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablakminta.h"

#include "ablakkeret.h"
#include "stilus.h"

#include <QApplication>
#include <QDialog>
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

Minta ablaké(const QWidget *ablak)
{
    return {ablak->windowTitle(), ablak->palette().color(QPalette::Window), ablak->windowIcon()};
}

Minta tervezett()
{
    return {főcím, világos_narancs, alkalmazás_ikon()};
}

void modálisan_megnyit(QDialog *ablak)
{
    if (ablak->testAttribute(Qt::WA_DeleteOnClose))
        QObject::connect(ablak, &QDialog::finished, ablak, &QObject::deleteLater);
    ablak->setWindowModality(Qt::ApplicationModal);
    // Shown once it is placed by the frame it will have; what waits for
    // that goes with the window.
    ablakkeret::ha_megvan(ablak, [ablak] { ablak->show(); });
}

}  // namespace ablakminta
