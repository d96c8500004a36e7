#include "mertek.h"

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
    return twipben(ablak->frameGeometry());
}

void külső_beállít(QWidget *ablak, const QRectF &tw)
{
    const QSize keret = ablak->frameGeometry().size() - ablak->geometry().size();
    ablak->resize(std::max(0, pixelre(tw.width()) - keret.width()),
                  std::max(0, pixelre(tw.height()) - keret.height()));
    ablak->move(pixelre(tw.left()), pixelre(tw.top()));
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
