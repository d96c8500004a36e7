#include "stilus.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Where the common style keeps the overflow button's pictures, in every size.
const QString kép_mappa = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// The pictures of one direction ("toolbar-ext-h-<size>.png" or
// "toolbar-ext-h-rtl-<size>.png"), read as PNG without asking any plugin.
QIcon túlcsordulás_ikon(bool jobbról_balra)
{
    const QString előtag = jobbról_balra ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-");
    QIcon ikon;
    const QStringList nevek = QDir(kép_mappa).entryList({előtag + QStringLiteral("*.png")}, QDir::Files);
    for (const QString &név : nevek) {
        // "toolbar-ext-h-16.png" must not take "toolbar-ext-h-rtl-16.png" along.
        bool szám = false;
        név.mid(előtag.size()).chopped(4).toInt(&szám);
        if (!szám)
            continue;
        const QImage kép = stílus::png_olvas(kép_mappa + név);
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
