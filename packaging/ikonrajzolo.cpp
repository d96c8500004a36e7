// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders the application icon's SVG into PNG files of the
// icon theme's fixed sizes, so the desktop shows the same drawing the window
// uses, at every size it asks for.
//
//   zimzom_ikonrajzolo <icon.svg> <size> <out.png> [<size> <out.png> ...]
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int hiba(const QString &szöveg)
{
    std::fprintf(stderr, "zimzom_ikonrajzolo: %s\n", szöveg.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 4 || (argc - 2) % 2 != 0)
        return hiba(QStringLiteral("usage: zimzom_ikonrajzolo <icon.svg> <size> <out.png> [<size> <out.png> ...]"));

    const QString forrás = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer rajz(forrás);
    if (!rajz.isValid())
        return hiba(QStringLiteral("cannot read %1").arg(forrás));

    for (int i = 2; i + 1 < argc; i += 2) {
        bool szám = false;
        const int méret = QByteArray(argv[i]).toInt(&szám);
        if (!szám || méret <= 0 || méret > 1024)
            return hiba(QStringLiteral("bad size: %1").arg(QString::fromLocal8Bit(argv[i])));
        const QString cél = QString::fromLocal8Bit(argv[i + 1]);

        QImage kép(méret, méret, QImage::Format_ARGB32_Premultiplied);
        kép.fill(Qt::transparent);
        QPainter festő(&kép);
        festő.setRenderHint(QPainter::Antialiasing);
        rajz.render(&festő, QRectF(0, 0, méret, méret));
        festő.end();

        if (!QDir().mkpath(QFileInfo(cél).absolutePath()) || !kép.save(cél, "PNG"))
            return hiba(QStringLiteral("cannot write %1").arg(cél));
    }
    return 0;
}
