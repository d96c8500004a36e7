// SPDX-License-Identifier: GPL-3.0-or-later
#include "stilus.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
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
