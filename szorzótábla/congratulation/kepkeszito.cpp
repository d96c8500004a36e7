// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: draws the congratulation window's winner picture from its
// SVG onto the window's background, at the scales given, into PNG files.
//
//   zimzom_gratulacio_kepkeszito <picture.svg> <scale> <out.png> [<scale> <out.png> ...]
#include "ablakminta.h"
#include "gratulacio_kep.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

// Prints the message under the tool's name on standard error and returns 1, so any failing step
// ends main with a nonzero status.
int hiba(const QString &szöveg)
{
    std::fprintf(stderr, "zimzom_gratulacio_kepkeszito: %s\n", szöveg.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Needs the SVG and at least one scale and file pair: 4, 6 or 8 arguments pass, while 5 fails
    // because its last scale has no file.
    if (argc < 4 || (argc - 2) % 2 != 0)
        return hiba(QStringLiteral("usage: zimzom_gratulacio_kepkeszito <picture.svg> <scale> <out.png> [...]"));

    const QString forrás = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer rajz(forrás);
    if (!rajz.isValid())
        return hiba(QStringLiteral("cannot read %1").arg(forrás));

    for (int i = 2; i + 1 < argc; i += 2) {
        bool szám = false;
        const int arány = QByteArray(argv[i]).toInt(&szám);
        // Only whole scales from 1 to 4 are accepted.
        if (!szám || arány < 1 || arány > 4)
            return hiba(QStringLiteral("bad scale: %1").arg(QString::fromLocal8Bit(argv[i])));
        const QString cél = QString::fromLocal8Bit(argv[i + 1]);

        // The 4935-twip box is 329 pixels at scale 1 and 658 at scale 2.
        const QSizeF méret = gratulációs_kép::doboz_pixelben(arány);
        QImage kép(int(std::lround(méret.width())), int(std::lround(méret.height())), QImage::Format_RGB32);
        // The window's background shows through wherever the drawing leaves pixels uncovered.
        kép.fill(ablakminta::világos_narancs);
        QPainter festő(&kép);
        festő.setRenderHint(QPainter::Antialiasing);
        rajz.render(&festő, gratulációs_kép::rajz_helye(arány));
        festő.end();

        // The first failure stops the tool, and files already written stay.
        if (!QDir().mkpath(QFileInfo(cél).absolutePath()) || !kép.save(cél, "PNG"))
            return hiba(QStringLiteral("cannot write %1").arg(cél));
    }
    return 0;
}
