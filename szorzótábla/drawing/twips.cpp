// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include "ablakkeret.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace twips {
namespace {

const char *const tárolt_téglalap = "zimzom_twips";
const char *const tárolt_külső = "zimzom_twips_kulso";

std::optional<QSizeF> &képernyő_csere()
{
    static std::optional<QSizeF> csere;
    return csere;
}

// The remembered twips rectangle, if the widget still stands where it put it.
std::optional<QRectF> emlékezett(const QWidget *w, const char *név, const QRect &most)
{
    const QVariant v = w->property(név);
    if (!v.isValid())
        return std::nullopt;
    const QRectF tw = v.toRectF();
    if (pixelben(tw) != most)
        return std::nullopt;
    return tw;
}

QSizeF menüsor(const QWidget *ablak)
{
    const auto *fő = qobject_cast<const QMainWindow *>(ablak);
    if (!fő || !fő->menuWidget() || fő->menuWidget()->isHidden())
        return QSizeF(0, 0);
    return QSizeF(0, twipre(fő->menuWidget()->sizeHint().height()));
}

}  // namespace

QRectF téglalap(const QWidget *vezérlő)
{
    const QRect px = vezérlő->geometry();
    return emlékezett(vezérlő, tárolt_téglalap, px).value_or(twipben(px));
}

void téglalap_beállít(QWidget *vezérlő, const QRectF &tw)
{
    // Negative sizes can come out of the formulas on absurd screens; the
    // toolkit takes none, and the remembered value must match what it took.
    const QRectF biztos(tw.left(), tw.top(), std::max(0.0, tw.width()), std::max(0.0, tw.height()));
    vezérlő->setGeometry(pixelben(biztos));
    vezérlő->setProperty(tárolt_téglalap, biztos);
}

void bal_beállít(QWidget *vezérlő, double tw)
{
    QRectF r = téglalap(vezérlő);
    r.moveLeft(tw);
    téglalap_beállít(vezérlő, r);
}

void felső_beállít(QWidget *vezérlő, double tw)
{
    QRectF r = téglalap(vezérlő);
    r.moveTop(tw);
    téglalap_beállít(vezérlő, r);
}

void szélesség_beállít(QWidget *vezérlő, double tw)
{
    QRectF r = téglalap(vezérlő);
    r.setWidth(tw);
    téglalap_beállít(vezérlő, r);
}

void magasság_beállít(QWidget *vezérlő, double tw)
{
    QRectF r = téglalap(vezérlő);
    r.setHeight(tw);
    téglalap_beállít(vezérlő, r);
}

namespace {
// The frame is the one Qt knows once the window is shown, before that the one
// the window manager promised, so a window is placed by its outer size before
// it is shown as well.
QRect külső_pixelben(const QWidget *ablak)
{
    return ablak->geometry().marginsAdded(ablakkeret::keret(ablak));
}
}  // namespace

QSizeF keret_többlet(const QWidget *ablak)
{
    const QMargins k = ablakkeret::keret(ablak);
    return QSizeF(twipre(k.left() + k.right()), twipre(k.top() + k.bottom())) + menüsor(ablak);
}

QRectF külső(const QWidget *ablak)
{
    const QRect px = külső_pixelben(ablak);
    return emlékezett(ablak, tárolt_külső, px).value_or(twipben(px));
}

void külső_beállít(QWidget *ablak, const QRectF &tw)
{
    const QSizeF keret = keret_többlet(ablak) - menüsor(ablak);
    const QSizeF kliens(std::max(0.0, tw.width() - keret.width()),
                        std::max(0.0, tw.height() - keret.height()));
    const QMargins k = ablakkeret::keret(ablak);
    if (k.isNull()) {
        // No frame known: the position is the frame's, wherever it ends up.
        ablak->resize(pixelre(kliens.width()), pixelre(kliens.height()));
        ablak->move(pixelre(tw.left()), pixelre(tw.top()));
    } else {
        ablak->setGeometry(pixelre(tw.left()) + k.left(), pixelre(tw.top()) + k.top(),
                           pixelre(kliens.width()), pixelre(kliens.height()));
    }
    ablak->setProperty(tárolt_külső, QRectF(tw.topLeft(), kliens + keret));
}

QSizeF belső_méret(const QWidget *ablak)
{
    const QSizeF k = külső(ablak).size() - keret_többlet(ablak);
    return QSizeF(std::max(0.0, k.width()), std::max(0.0, k.height()));
}

QSizeF képernyő()
{
    if (képernyő_csere())
        return *képernyő_csere();
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return QSizeF(twipre(640), twipre(480));
    return QSizeF(twipre(s->geometry().width()), twipre(s->geometry().height()));
}

void képernyő_helyett(const QSizeF &tw)
{
    if (tw.isEmpty())
        képernyő_csere().reset();
    else
        képernyő_csere() = tw;
}

}  // namespace twips
