// SPDX-License-Identifier: GPL-3.0-or-later
#include "stilus.h"

#include "betumasolat.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Where the common style keeps the overflow button's pictures: one for each
// of three sizes, for either direction. Named, not listed: listing a folder
// with a name pattern compiles a regular expression, which loads and runs
// the PCRE library.
const QString kép_mappa = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// The pictures of one direction, read as PNG without asking any plugin.
QIcon túlcsordulás_ikon(bool jobbról_balra)
{
    const QString előtag = jobbról_balra ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-");
    QIcon ikon;
    for (const int méret : {8, 16, 32}) {
        const QImage kép = stílus::png_olvas(kép_mappa + előtag + QString::number(méret) + QStringLiteral(".png"));
        if (!kép.isNull())
            ikon.addPixmap(QPixmap::fromImage(kép));
    }
    return ikon;
}

// Whether `stílus` draws item text by setting the pen of the role and
// calling QPainter::drawText, as the toolkit's own styles do: Fusion in every
// state, the others unless the text is disabled (which they may etch or
// dither).
bool egyszerű_szövegrajz(const QStyle *stílus, bool engedélyezett)
{
    const QByteArray osztály = stílus->metaObject()->className();
    if (osztály == "QFusionStyle")
        return true;
    return engedélyezett && (osztály == "QWindowsStyle" || osztály == "QCommonStyle");
}

class Stílus final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap melyik, const QStyleOption *opció, const QWidget *vezérlő) const override
    {
        if (melyik == SP_ToolBarHorizontalExtensionButton) {
            const bool rtl = (opció ? opció->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
            QIcon &ikon = rtl ? m_rtl : m_ltr;
            if (ikon.isNull())
                ikon = túlcsordulás_ikon(rtl);
            if (!ikon.isNull())
                return ikon;
        }
        return QProxyStyle::standardIcon(melyik, opció, vezérlő);
    }

    // Captions of labels and buttons: where the style underneath would only
    // set the pen and have the painter draw the text, the text is drawn the
    // same way on a copy of the font (betumasolat.h), which spares the font
    // system a load of each caption's size.
    void drawItemText(QPainter *festő, const QRect &hely, int igazítás, const QPalette &paletta, bool engedélyezett,
                      const QString &szöveg, QPalette::ColorRole szerep) const override
    {
        if (szöveg.isEmpty() || !egyszerű_szövegrajz(baseStyle(), engedélyezett)) {
            QProxyStyle::drawItemText(festő, hely, igazítás, paletta, engedélyezett, szöveg, szerep);
            return;
        }
        const QPen előző = festő->pen();
        if (szerep != QPalette::NoRole)
            festő->setPen(QPen(paletta.brush(szerep), előző.widthF()));
        if (!betumasolat::dobozba_rajzol(festő, hely, igazítás, szöveg))
            festő->drawText(hely, igazítás, szöveg);
        festő->setPen(előző);
    }

private:
    mutable QIcon m_ltr, m_rtl;
};

}  // namespace

namespace stílus {

QImage png_olvas(const QString &út)
{
    QImageReader olvasó(út, "png");
    olvasó.setAutoDetectImageFormat(false);
    return olvasó.read();
}

void beállít(QApplication &)
{
    // The proxy wraps the style the application would have chosen itself.
    QApplication::setStyle(new Stílus);
}

}  // namespace stílus
