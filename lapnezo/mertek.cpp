// SPDX-License-Identifier: GPL-3.0-or-later
#include "mertek.h"

#include "ablakkeret.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace twips {

void téglalap_beállít(QWidget *vezérlő, const QRectF &tw)
{
    // The toolkit takes no negative sizes.
    vezérlő->setGeometry(pixelre(tw.left()), pixelre(tw.top()),
                         pixelre(std::max(0.0, tw.width())), pixelre(std::max(0.0, tw.height())));
}

QRectF külső(const QWidget *ablak)
{
    return twipben(ablak->geometry().marginsAdded(ablakkeret::keret(ablak)));
}

void külső_beállít(QWidget *ablak, const QRectF &tw)
{
    // The frame Qt knows once the window is shown, before that the one the
    // window manager promised: the outer size counts either way.
    const QMargins k = ablakkeret::keret(ablak);
    const QSize kliens(std::max(0, pixelre(tw.width()) - k.left() - k.right()),
                       std::max(0, pixelre(tw.height()) - k.top() - k.bottom()));
    if (k.isNull()) {
        ablak->resize(kliens);
        ablak->move(pixelre(tw.left()), pixelre(tw.top()));
    } else {
        ablak->setGeometry(QRect(QPoint(pixelre(tw.left()) + k.left(), pixelre(tw.top()) + k.top()), kliens));
    }
}

QSizeF belső_méret(const QWidget *ablak)
{
    return QSizeF(twipre(ablak->width()), twipre(ablak->height()));
}

QSizeF képernyő()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return QSizeF(twipre(s->geometry().width()), twipre(s->geometry().height()));
}

}  // namespace twips
