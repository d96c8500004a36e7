// SPDX-License-Identifier: GPL-3.0-or-later
#include "betumasolat.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextOption>

#include <cmath>

namespace betumasolat {
namespace {

// A few searches' worth of sizes; each holds a FreeType size and its glyphs.
constexpr qsizetype megőrzött_méretek = 64;

// The face a font names, whatever its size, with the hinting asked of it;
// underline and strike-out aside.
QString arca(QFont betű)
{
    betű.setPointSizeF(1);
    betű.setUnderline(false);
    betű.setStrikeOut(false);
    return betű.key() + QLatin1Char('/') + QString::number(betű.hintingPreference());
}

// The whole pixel size the toolkit gives `betű` at `dpi`.
int pixelméret(const QFont &betű, int dpi)
{
    if (betű.pixelSize() > 0)
        return betű.pixelSize();
    // The toolkit's own rounding, step by step.
    const qreal pixel = std::floor(((betű.pointSizeF() * dpi) / 72) * 100 + 0.5) / 100;
    return qRound(pixel);
}

// Spacing and capitals the toolkit applies on its own load of the font (small
// capitals even on another size of it); lines under, over or through the text
// it draws alike on a copy.
bool egyszerű(const QFont &betű)
{
    return betű.letterSpacing() == 0 && betű.wordSpacing() == 0 && betű.capitalization() == QFont::MixedCase;
}

// Whether the face has every character of `szöveg`, and nothing in it would
// break or end the line.
bool mind_megvan(const QRawFont &betű, const QString &szöveg)
{
    for (qsizetype i = 0; i < szöveg.size(); ++i) {
        const QChar c = szöveg.at(i);
        const QChar::Category fajta = c.category();
        if (fajta == QChar::Other_Control || fajta == QChar::Separator_Line || fajta == QChar::Separator_Paragraph)
            return false;
        if (c.isHighSurrogate() && i + 1 < szöveg.size() && szöveg.at(i + 1).isLowSurrogate()) {
            if (!betű.supportsCharacter(QChar::surrogateToUcs4(c, szöveg.at(++i))))
                return false;
        } else if (!betű.supportsCharacter(c)) {
            return false;
        }
    }
    return true;
}

// The loads and their copies. Emptied before the application object goes,
// while the font system the copies hold on to is still there.
class Tár
{
public:
    static Tár &egy()
    {
        static Tár tár;
        return tár;
    }

    QRawFont méretezett(const QFont &betű, int dpi)
    {
        const int pixel = pixelméret(betű, dpi);
        if (pixel <= 0)
            return {};
        const QString arc = arca(betű);
        const QString kulcs = arc + QLatin1Char('\n') + QString::number(pixel);
        if (const auto talált = m_másolatok.constFind(kulcs); talált != m_másolatok.cend())
            return *talált;

        auto forrás = m_betöltöttek.constFind(arc);
        if (forrás == m_betöltöttek.cend()) {
            // Loaded at the resolution the toolkit measures at, where the
            // size it gives can be checked against ours.
            if (dpi != alap_dpi())
                return {};
            forrás = m_betöltöttek.insert(arc, betölt(betű, pixel));
            takarítást_kér();
        }
        if (!forrás->isValid())
            return {};
        QRawFont másolat = *forrás;
        if (másolat.pixelSize() != pixel)
            másolat.setPixelSize(pixel);
        if (m_másolatok.size() >= megőrzött_méretek)
            m_másolatok.clear();
        m_másolatok.insert(kulcs, másolat);
        return másolat;
    }

private:
    // The toolkit's own load of the face, at the size asked first. Should the
    // toolkit size it otherwise than reckoned, every copy would be off: the
    // face is then left to the toolkit.
    static QRawFont betölt(const QFont &betű, int pixel)
    {
        QRawFont betöltött = QRawFont::fromFont(betű);
        if (!betöltött.isValid() || betöltött.pixelSize() != pixel)
            return {};
        return betöltött;
    }

    // Once for each application object that sees a load.
    void takarítást_kér()
    {
        if (m_takarítás_kérve)
            return;
        m_takarítás_kérve = true;
        qAddPostRoutine([] { egy().ürít(); });
    }

    void ürít()
    {
        m_másolatok.clear();
        m_betöltöttek.clear();
        m_takarítás_kérve = false;
    }

    bool m_takarítás_kérve = false;

    QHash<QString, QRawFont> m_betöltöttek;  // by face
    QHash<QString, QRawFont> m_másolatok;    // by face and pixel size
};

}  // namespace

int alap_dpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen *képernyő = QGuiApplication::primaryScreen();
    return képernyő ? qRound(képernyő->logicalDotsPerInchY()) : 0;
}

QRawFont méretezett(const QFont &betű, const QString &szöveg, int dpi)
{
    if (!egyszerű(betű) || dpi <= 0)
        return {};
    QRawFont másolat = Tár::egy().méretezett(betű, dpi);
    if (!másolat.isValid() || !mind_megvan(másolat, szöveg))
        return {};
    return másolat;
}

QSizeF sor_mérete(const QFont &betű, const QRawFont &másolat, const QString &szöveg)
{
    const auto elrendezés = sor(betű, másolat, szöveg);
    return {elrendezés->lineAt(0).horizontalAdvance(), másolat.ascent() + másolat.descent()};
}

bool dobozba_rajzol(QPainter *festő, const QRect &hely, int jelzők, const QString &szöveg)
{
    // Justifying, mnemonics, the right-to-left layout and text that wraps
    // into more lines stay with the toolkit; a line break or a tab (which the
    // flags may ask to expand) is refused with the copy.
    constexpr int nem_egy_sor = Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextForceRightToLeft
                                | Qt::TextDontPrint;
    if (szöveg.isEmpty() || (jelzők & nem_egy_sor) || !festő->isActive() || festő->pen().style() == Qt::NoPen
        || !festő->device())
        return false;
    if ((jelzők & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && szöveg.contains(u'&'))
        return false;
    const Qt::LayoutDirection irány = (jelzők & Qt::TextForceLeftToRight) ? Qt::LeftToRight : festő->layoutDirection();
    if (irány == Qt::RightToLeft)
        return false;
    const QRawFont másolat = méretezett(festő->font(), szöveg, festő->device()->logicalDpiY());
    if (!másolat.isValid())
        return false;

    // Laid out as the toolkit lays out text in a box: lines as wide as the
    // box when it wraps, wide enough for anything when not, the first at the
    // top.
    const QRectF r(hely);
    const bool tördel = jelzők & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QTextLayout elrendezés(szöveg, festő->font());
    elrendezés.setRawFont(másolat);
    QTextOption beállítás;
    beállítás.setTextDirection(irány);
    beállítás.setAlignment(Qt::AlignLeft);
    if (jelzők & Qt::TextWrapAnywhere)
        beállítás.setWrapMode(QTextOption::WrapAnywhere);
    elrendezés.setTextOption(beállítás);
    elrendezés.beginLayout();
    QTextLine egy = elrendezés.createLine();
    egy.setLineWidth(tördel ? qMax<qreal>(0, r.width()) : 0x01000000);
    egy.setPosition(QPointF(0, 0));
    const bool több_sor = elrendezés.createLine().isValid();
    elrendezés.endLayout();
    if (több_sor)
        return false;

    const qreal szélesség = egy.naturalTextWidth();
    const qreal magasság = egy.ascent() + egy.descent();
    qreal y = 0;
    if (jelzők & Qt::AlignBottom)
        y = r.height() - magasság;
    else if (jelzők & Qt::AlignVCenter)
        y = (r.height() - magasság) / 2;
    qreal x = 0;
    if (jelzők & Qt::AlignRight)
        x = r.width() - szélesség;
    else if (jelzők & Qt::AlignHCenter)
        x = (r.width() - szélesség) / 2;

    // Text larger than its box is clipped to it, unless told otherwise.
    const bool vág = !(jelzők & Qt::TextDontClip) && !r.contains(QRectF(r.x() + x, r.y() + y, szélesség, magasság));
    if (vág) {
        festő->save();
        festő->setClipRect(r, Qt::IntersectClip);
    }
    // The line is placed by its advance, trailing spaces and all.
    x = 0;
    if (jelzők & Qt::AlignRight)
        x = r.width() - egy.horizontalAdvance();
    else if (jelzők & Qt::AlignHCenter)
        x = (r.width() - egy.horizontalAdvance()) / 2;
    egy.draw(festő, QPointF(r.x() + x, r.y() + y));
    if (vág)
        festő->restore();
    return true;
}

std::shared_ptr<QTextLayout> sor(const QFont &betű, const QRawFont &másolat, const QString &szöveg)
{
    auto elrendezés = std::make_shared<QTextLayout>(szöveg, betű);
    elrendezés->setRawFont(másolat);
    QTextOption egy_sor;
    egy_sor.setWrapMode(QTextOption::NoWrap);
    elrendezés->setTextOption(egy_sor);
    elrendezés->beginLayout();
    elrendezés->createLine().setLineWidth(0);
    elrendezés->endLayout();
    return elrendezés;
}

}  // namespace betumasolat
