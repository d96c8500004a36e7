// SPDX-License-Identifier: GPL-3.0-or-later
#include "global.h"

#include "betumasolat.h"
#include "kepdoboz.h"
#include "szovegmero.h"
#include "twips.h"
#include "ablakminta.h"
#include "ablakkeret.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace global {
namespace {

// No text grows without bound, but a broken font or measurer must not hang
// the program: past this size the search stops.
constexpr double legnagyobb_méret = 1000;

void felületre(KepDoboz *doboz, QString &szöveg, float méret, const SzövegMérő &mérő)
{
    doboz->töröl();
    if (szöveg.isEmpty())
        szöveg = helyőrző;

    QFont betű = doboz->font();
    if (betű.family() != betűtípus)
        betű.setFamily(betűtípus);
    const double belső_sz = doboz->belső_szélesség();
    const double belső_m = doboz->belső_magasság();
    if (méret != 0)
        betű.setPointSizeF(std::clamp(double(méret), 1.0, legnagyobb_méret));
    else
        betű.setPointSizeF(felület_betűméret(szöveg, betű, belső_sz, belső_m, mérő));
    doboz->setFont(betű);

    const QSizeF kiterjedés = mérő.méret(szöveg, betű);
    const double közép = van_kisbetű(szöveg) ? belső_m / 2 : 0.6 * belső_m;
    doboz->pozíció_beállít(QPointF(belső_sz / 2 - kiterjedés.width() / 2, közép - kiterjedés.height() / 2));
    doboz->szöveget_rajzol(szöveg);
    doboz->tag_beállít(szöveg);
}

QString felirata(const QWidget *vezérlő)
{
    if (const auto *címke = qobject_cast<const QLabel *>(vezérlő))
        return címke->text();
    if (const auto *gomb = qobject_cast<const QAbstractButton *>(vezérlő))
        return gomb->text();
    return {};
}

void felirat_beállít(QWidget *vezérlő, const QString &szöveg)
{
    if (auto *címke = qobject_cast<QLabel *>(vezérlő))
        címke->setText(szöveg);
    else if (auto *gomb = qobject_cast<QAbstractButton *>(vezérlő))
        gomb->setText(szöveg);
}

void feliratra(QWidget *vezérlő, QString &szöveg, const SzövegMérő &mérő)
{
    if (szöveg.isEmpty())
        szöveg = felirata(vezérlő);

    QFont betű = vezérlő->font();
    if (betű.family() != betűtípus)
        betű.setFamily(betűtípus);
    const QSizeF méret = twips::téglalap(vezérlő).size();
    betű.setPointSizeF(felirat_betűméret(szöveg, betű, méret.width(), méret.height(), mérő));
    vezérlő->setFont(betű);
    felirat_beállít(vezérlő, szöveg);
}

}  // namespace

QString normalizált(const QVariant &szöveg)
{
    switch (szöveg.typeId()) {
    case QMetaType::QString:
        return szöveg.toString();
    case QMetaType::QStringList:
        return szöveg.toStringList().join(QString());
    case QMetaType::Float:
    case QMetaType::Double:
        return QString::number(szöveg.toDouble(), 'g', 15);
    default:
        return szöveg.toString().trimmed();
    }
}

bool van_kisbetű(const QString &szöveg)
{
    for (const QChar c : szöveg) {
        if (c.toUpper() != c)
            return true;
    }
    return false;
}

namespace {

// How many times the last measured size would still fit in `határ`, going by
// its extent `k`; infinite when the text has no extent.
double hely_aránya(const QSizeF &k, const QSizeF &határ)
{
    double arány = std::numeric_limits<double>::infinity();
    if (k.width() > 0)
        arány = std::min(arány, határ.width() / k.width());
    if (k.height() > 0)
        arány = std::min(arány, határ.height() / k.height());
    return arány;
}

// The first whole point size from `tól` upward at which `szöveg` is wider or
// higher than `határ`, or legnagyobb_méret when none below it is. Walking one
// point at a time means a font load per point (well over a hundred on a big
// box); since the extent grows with the size, the size is bracketed instead:
// the extent at the last measured size predicts the boundary, and hinting
// seldom moves it by more than a point, so three or four measurements
// usually settle it. The first one is at a size the measurer already knows,
// when it knows one, so a search usually loads only the two sizes on either
// side of the boundary, and a box of the height of one fitted before, none.
// When the predictions keep missing, the rest is a doubling step up from the
// largest fitting size and halving, so no text needs more than a few dozen.
double első_túl_nagy(const QString &szöveg, QFont &betű, double tól, const QSizeF &határ,
                     const SzövegMérő &mérő)
{
    QSizeF k;
    const auto fér = [&](double méret) {
        betű.setPointSizeF(méret);
        k = mérő.méret(szöveg, betű);
        return !(k.width() > határ.width() || k.height() > határ.height());
    };
    // Every size up to alsó fits, felső does not; below tól nothing counts,
    // and legnagyobb_méret stands for "none": the answer lies in (alsó, felső].
    double alsó = tól - 1;
    double felső = legnagyobb_méret;
    const double ismert = mérő.ismert_méret(betű);
    double utolsó = ismert >= tól && ismert < felső ? std::floor(ismert) : tól;
    (fér(utolsó) ? alsó : felső) = utolsó;
    for (int becslés = 0; becslés < 4 && felső - alsó > 1; ++becslés) {
        const double próba = std::clamp(std::floor(utolsó * hely_aránya(k, határ)), alsó + 1, felső - 1);
        (fér(próba) ? alsó : felső) = próba;
        utolsó = próba;
    }
    double ugrás = 1;
    while (felső - alsó > 1) {
        const double próba = std::min(alsó + ugrás, std::floor((alsó + felső) / 2));
        if (fér(próba)) {
            alsó = próba;
            ugrás *= 2;
        } else {
            felső = próba;
        }
    }
    return felső;
}

}  // namespace

double felület_betűméret(const QString &szöveg, QFont betű, double belső_szélesség,
                         double belső_magasság, const SzövegMérő &mérő)
{
    // The last size that fits, or 7 when not even 8 does.
    return első_túl_nagy(szöveg, betű, 8, QSizeF(belső_szélesség, belső_magasság), mérő) - 1;
}

double felirat_betűméret(const QString &szöveg, QFont betű, double szélesség,
                         double magasság, const SzövegMérő &mérő)
{
    // The first size past nine tenths, or 6 when 6 already is.
    return első_túl_nagy(szöveg, betű, 6, QSizeF(0.9 * szélesség, 0.9 * magasság), mérő);
}

QString szöveg_illeszt(QWidget *cél, const QVariant &szöveg, float méret)
{
    return szöveg_illeszt(cél, szöveg, méret, valódi_mérő());
}

QString szöveg_illeszt(QWidget *cél, const QVariant &szöveg, float méret, const SzövegMérő &mérő)
{
    QString használt = normalizált(szöveg);
    if (auto *doboz = qobject_cast<KepDoboz *>(cél))
        felületre(doboz, használt, méret, mérő);
    else if (cél)
        feliratra(cél, használt, mérő);
    return használt;
}

void középre_tesz(QWidget *ablak)
{
    const QSizeF képernyő = twips::képernyő();
    QRectF külső = twips::külső(ablak);
    külső.moveTop(képernyő.height() / 2 - külső.height() / 2);
    külső.moveLeft(képernyő.width() / 2 - külső.width() / 2);
    twips::külső_beállít(ablak, külső);
}

void ablak_igazít(QWidget *ablak, bool átméretez)
{
    // Placed by the outer size even before it is shown, and again should the
    // frame turn out otherwise once it is.
    ablakkeret::kér(ablak);
    ablakkeret::figyel(ablak, [ablak] { középre_tesz(ablak); });
    if (átméretez) {
        const QSizeF képernyő = twips::képernyő();
        QRectF külső = twips::külső(ablak);
        külső.setHeight(0.9 * képernyő.height());
        külső.setWidth(0.9 * képernyő.width());
        twips::külső_beállít(ablak, külső);
    }
    középre_tesz(ablak);
    // Centred again by the frame the window manager promises, should its
    // answer come after this.
    ablakkeret::ha_megvan(ablak, [ablak] { középre_tesz(ablak); });
}

void ablak_igazít(QWidget *ablak, bool átméretez, const ablakminta::Minta &fő)
{
    ablak_igazít(ablak, átméretez);
    QPalette paletta = ablak->palette();
    paletta.setColor(QPalette::Window, fő.háttér);
    ablak->setPalette(paletta);
    ablak->setAutoFillBackground(true);
    ablak->setWindowIcon(fő.ikon);
    ablak->setWindowTitle(fő.felirat + QStringLiteral(" - ") + ablak->windowTitle());
}

}  // namespace global

namespace {

// Enough for every text of a few windows; a long session's changing
// statistics lines must not pile up.
constexpr qsizetype megőrzött_mérések = 512;

}  // namespace

QSizeF BetűMérő::méret(const QString &szöveg, const QFont &betű) const
{
    const QString arc = betumasolat::arca(betű);
    const QString kulcs = arc + QLatin1Char('\n') + QString::number(betű.pointSizeF()) + QLatin1Char('/')
                          + QString::number(betű.pixelSize()) + QLatin1Char('\n') + szöveg;
    if (const auto talált = m_mérések.constFind(kulcs); talált != m_mérések.cend())
        return *talált;
    QSizeF pixel;
    if (const QRawFont másolat = betumasolat::méretezett(betű, szöveg, betumasolat::alap_dpi()); másolat.isValid()) {
        pixel = betumasolat::sor_mérete(betű, másolat, szöveg);
    } else {
        const QFontMetricsF mérték(betű);
        pixel = QSizeF(mérték.horizontalAdvance(szöveg), mérték.height());
    }
    const QSizeF kiterjedés(twips::twipre(pixel.width()), twips::twipre(pixel.height()));
    if (m_mérések.size() >= megőrzött_mérések)
        m_mérések.clear();
    m_mérések.insert(kulcs, kiterjedés);
    m_utolsó.insert(arc, betű.pointSizeF());
    return kiterjedés;
}

double BetűMérő::ismert_méret(const QFont &betű) const
{
    return m_utolsó.value(betumasolat::arca(betű), 0);
}

const SzövegMérő &valódi_mérő()
{
    static const BetűMérő mérő;
    return mérő;
}
