// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: draws an SVG into PNG files, so the programs need no SVG
// renderer. Two kinds of picture:
//   ikon        the application icon at the given sizes, square, on a
//               transparent background (the window icon and the desktop's
//               icon theme);
//   gratulacio  the congratulation window's winner picture at the given
//               scale factors, on the window's background, placed exactly as
//               the window would draw it.
//
//   zimzom_svgrajzolo ikon <icon.svg> <size> <out.png> [<size> <out.png> ...]
//   zimzom_svgrajzolo gratulacio <picture.svg> <scale> <out.png> [<scale> <out.png> ...]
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
#include <cstring>
#include <iterator>

namespace {

const char *const használat =
    "usage: zimzom_svgrajzolo ikon <icon.svg> <size> <out.png> [<size> <out.png> ...]\n"
    "       zimzom_svgrajzolo gratulacio <picture.svg> <scale> <out.png> [<scale> <out.png> ...]";

int hiba(const QString &szöveg)
{
    std::fprintf(stderr, "zimzom_svgrajzolo: %s\n", szöveg.toLocal8Bit().constData());
    return 1;
}

QImage ikon(QSvgRenderer &rajz, int méret)
{
    QImage kép(méret, méret, QImage::Format_ARGB32_Premultiplied);
    kép.fill(Qt::transparent);
    QPainter festő(&kép);
    festő.setRenderHint(QPainter::Antialiasing);
    rajz.render(&festő, QRectF(0, 0, méret, méret));
    return kép;
}

QImage gratuláció(QSvgRenderer &rajz, int arány)
{
    const QSizeF méret = gratulációs_kép::doboz_pixelben(arány);
    QImage kép(int(std::lround(méret.width())), int(std::lround(méret.height())), QImage::Format_RGB32);
    kép.fill(ablakminta::világos_narancs);
    QPainter festő(&kép);
    festő.setRenderHint(QPainter::Antialiasing);
    rajz.render(&festő, gratulációs_kép::rajz_helye(arány));
    return kép;
}

struct Fajta
{
    const char *név;
    const char *szám;  // what the number before each file gives
    int legkisebb;
    int legnagyobb;
    QImage (*rajzol)(QSvgRenderer &, int);
};

const Fajta fajták[] = {
    {"ikon", "size", 1, 1024, ikon},
    {"gratulacio", "scale", 1, 4, gratuláció},
};

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 5 || (argc - 3) % 2 != 0)
        return hiba(QString::fromLatin1(használat));
    const Fajta *fajta = nullptr;
    for (const Fajta &f : fajták) {
        if (std::strcmp(argv[1], f.név) == 0)
            fajta = &f;
    }
    if (!fajta)
        return hiba(QString::fromLatin1(használat));

    const QString forrás = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer rajz(forrás);
    if (!rajz.isValid())
        return hiba(QStringLiteral("cannot read %1").arg(forrás));

    for (int i = 3; i + 1 < argc; i += 2) {
        bool rendben = false;
        const int szám = QByteArray(argv[i]).toInt(&rendben);
        if (!rendben || szám < fajta->legkisebb || szám > fajta->legnagyobb)
            return hiba(QStringLiteral("bad %1: %2").arg(QLatin1String(fajta->szám), QString::fromLocal8Bit(argv[i])));
        const QString cél = QString::fromLocal8Bit(argv[i + 1]);
        const QImage kép = fajta->rajzol(rajz, szám);
        if (!QDir().mkpath(QFileInfo(cél).absolutePath()) || !kép.save(cél, "PNG"))
            return hiba(QStringLiteral("cannot write %1").arg(cél));
    }
    return 0;
}
