#include "ablakminta.h"

#include "global.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace ablakminta {

QIcon alkalmazás_ikon()
{
    static const QIcon ikon = [] {
        QIcon i;
        QSvgRenderer rajz(QStringLiteral(":/zimzom/ikon.svg"));
        for (const int méret : {16, 25, 32, 48}) {
            QPixmap kép(méret, méret);
            kép.fill(Qt::transparent);
            QPainter festő(&kép);
            rajz.render(&festő);
            festő.end();
            i.addPixmap(kép);
        }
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
