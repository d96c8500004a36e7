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
// Below this many pixels fontconfig's own rules turn hinting off for some
// faces (DejaVu, Vera): such sizes are left to the toolkit, and no face is
// loaded for copying at them.
constexpr int legkisebb_pixel = 8;
// The weight class from which the toolkit draws a face as it is instead of
// emboldening it itself, which it does only below 64 pixels.
constexpr int félkövér_súlyosztály = 700;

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

// A character a copy lays out as the toolkit does: no control character or
// line break, nothing written right to left (the toolkit aligns such text by
// the widget's direction), and Latin or script-neutral only (a change of
// script inside a copy's line makes the toolkit drop a font reference).
bool egy_soros_latin(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return false;
    default:
        break;
    }
    const QChar::Script írás = QChar::script(c);
    return írás == QChar::Script_Latin || írás == QChar::Script_Common || írás == QChar::Script_Inherited;
}

// Whether every character of `szöveg` is one a copy lays out alike and the
// face has it.
bool mind_megvan(const QRawFont &betű, const QString &szöveg)
{
    for (qsizetype i = 0; i < szöveg.size(); ++i) {
        char32_t c = szöveg.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < szöveg.size() && szöveg.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(szöveg.at(i).unicode(), szöveg.at(++i).unicode());
        if (!egy_soros_latin(c) || !betű.supportsCharacter(c))
            return false;
    }
    return true;
}

// The toolkit emboldens a face that has no bold of its own below 64 pixels
// only, while a copy keeps what its load did: such a face is not copied.
bool kölcsönzött_félkövér(const QFont &betű, const QRawFont &betöltött)
{
    if (betű.weight() < QFont::Bold)
        return false;
    const QByteArray os2 = betöltött.fontTable("OS/2");
    if (os2.size() < 6)
        return true;
    const int súlyosztály = (uchar(os2.at(4)) << 8) | uchar(os2.at(5));
    return súlyosztály < félkövér_súlyosztály;
}

// A copy takes every rendering setting of its load but fontconfig's
// "autohint", which changes the glyphs' shapes (and with full hinting their
// advances). A copy at the load's own size must draw and measure as the load.
bool hűen_másolható(const QRawFont &betöltött)
{
    QRawFont másolat = betöltött;
    másolat.setPixelSize(betöltött.pixelSize() * (1 + 1e-9));  // a copy, at the same whole 1/64 pixel
    if (!másolat.isValid())
        return false;
    const QList<quint32> jelek = betöltött.glyphIndexesForString(QStringLiteral("Hag"));
    if (betöltött.advancesForGlyphIndexes(jelek) != másolat.advancesForGlyphIndexes(jelek))
        return false;
    for (const quint32 jel : jelek) {
        if (betöltött.alphaMapForGlyph(jel, QRawFont::PixelAntialiasing)
            != másolat.alphaMapForGlyph(jel, QRawFont::PixelAntialiasing))
            return false;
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
        if (pixel < legkisebb_pixel)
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
        if (!betöltött.isValid() || betöltött.pixelSize() != pixel || kölcsönzött_félkövér(betű, betöltött)
            || !hűen_másolható(betöltött))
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

QString arca(QFont betű)
{
    betű.setPointSizeF(1);
    betű.setUnderline(false);
    betű.setStrikeOut(false);
    return betű.key() + QLatin1Char('/') + QString::number(betű.hintingPreference());
}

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

namespace {

// What the toolkit's text-in-a-box drawing does on its own: justifying,
// mnemonics, right-to-left, printing nothing. (A line break or a tab, which
// the flags may ask to expand, is refused with the copy.)
bool eszközre_hagyott(const QPainter &festő, int jelzők, const QString &szöveg)
{
    constexpr int saját_jelzők = Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextForceRightToLeft
                                 | Qt::TextDontPrint;
    if (szöveg.isEmpty() || (jelzők & saját_jelzők) || !festő.isActive() || festő.pen().style() == Qt::NoPen
        || !festő.device())
        return true;
    if ((jelzők & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && szöveg.contains(u'&'))
        return true;
    return !(jelzők & Qt::TextForceLeftToRight) && festő.layoutDirection() == Qt::RightToLeft;
}

// The line as the toolkit lays out text in a box: as wide as the box when it
// wraps, wide enough for anything when not, at the top. Null when the text
// would take more than one line.
std::unique_ptr<QTextLayout> dobozsor(const QPainter &festő, const QRawFont &másolat, const QRectF &doboz, int jelzők,
                                      const QString &szöveg)
{
    auto elrendezés = std::make_unique<QTextLayout>(szöveg, festő.font());
    elrendezés->setRawFont(másolat);
    QTextOption beállítás;
    beállítás.setTextDirection((jelzők & Qt::TextForceLeftToRight) ? Qt::LeftToRight : festő.layoutDirection());
    beállítás.setAlignment(Qt::AlignLeft);
    if (jelzők & Qt::TextWrapAnywhere)
        beállítás.setWrapMode(QTextOption::WrapAnywhere);
    elrendezés->setTextOption(beállítás);
    const bool tördel = jelzők & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    elrendezés->beginLayout();
    QTextLine egy = elrendezés->createLine();
    egy.setLineWidth(tördel ? qMax<qreal>(0, doboz.width()) : 0x01000000);
    egy.setPosition(QPointF(0, 0));
    const bool több_sor = elrendezés->createLine().isValid();
    elrendezés->endLayout();
    if (több_sor)
        return nullptr;
    return elrendezés;
}

// How far into the box a run of `hossz` pixels goes by the flags.
qreal vízszintes_eltolás(int jelzők, qreal doboz, qreal hossz)
{
    if (jelzők & Qt::AlignRight)
        return doboz - hossz;
    if (jelzők & Qt::AlignHCenter)
        return (doboz - hossz) / 2;
    return 0;
}

qreal függőleges_eltolás(int jelzők, qreal doboz, qreal magasság)
{
    if (jelzők & Qt::AlignBottom)
        return doboz - magasság;
    if (jelzők & Qt::AlignVCenter)
        return (doboz - magasság) / 2;
    return 0;
}

}  // namespace

bool dobozba_rajzol(QPainter *festő, const QRect &hely, int jelzők, const QString &szöveg)
{
    if (eszközre_hagyott(*festő, jelzők, szöveg))
        return false;
    const QRawFont másolat = méretezett(festő->font(), szöveg, festő->device()->logicalDpiY());
    if (!másolat.isValid())
        return false;
    const QRectF doboz(hely);
    const auto elrendezés = dobozsor(*festő, másolat, doboz, jelzők, szöveg);
    if (!elrendezés)
        return false;
    const QTextLine egy = elrendezés->lineAt(0);

    // The toolkit clips by the text's ink width and places the line by its
    // advance, trailing spaces and all.
    const qreal y = függőleges_eltolás(jelzők, doboz.height(), egy.ascent() + egy.descent());
    const QRectF tinta(doboz.x() + vízszintes_eltolás(jelzők, doboz.width(), egy.naturalTextWidth()), doboz.y() + y,
                       egy.naturalTextWidth(), egy.ascent() + egy.descent());
    const bool vág = !(jelzők & Qt::TextDontClip) && !doboz.contains(tinta);
    if (vág) {
        festő->save();
        festő->setClipRect(doboz, Qt::IntersectClip);
    }
    egy.draw(festő, QPointF(doboz.x() + vízszintes_eltolás(jelzők, doboz.width(), egy.horizontalAdvance()), doboz.y() + y));
    if (vág)
        festő->restore();
    return true;
}

std::shared_ptr<QTextLayout> sor(const QFont &betű, const QRawFont &másolat, const QString &szöveg)
{
    auto elrendezés = std::make_shared<QTextLayout>(szöveg, betű);
    elrendezés->setRawFont(másolat);
    elrendezés->setCacheEnabled(true);  // shaped once, drawn at every paint
    QTextOption egy_sor;
    egy_sor.setWrapMode(QTextOption::NoWrap);
    elrendezés->setTextOption(egy_sor);
    elrendezés->beginLayout();
    elrendezés->createLine().setLineWidth(0);
    elrendezés->endLayout();
    return elrendezés;
}

}  // namespace betumasolat
