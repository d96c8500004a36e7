// SPDX-License-Identifier: GPL-3.0-or-later
#include "statisztika.h"

#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

// The ASCII blanks (space, tab, line breaks); a no-break space in a pattern
// is a character like any other.
bool blank(QChar c)
{
    return c == QLatin1Char(' ') || (c.unicode() >= 9 && c.unicode() <= 13);
}

// Time zone (t...), AM/PM (AP, ap, A, a) out of an unquoted part.
QString zóna_és_napszak_nélkül(const QString &darab)
{
    QString ki;
    for (qsizetype i = 0; i < darab.size(); ++i) {
        const QChar c = darab[i];
        const QChar utána = i + 1 < darab.size() ? darab[i + 1] : QChar();
        if (c == QLatin1Char('t'))
            continue;
        if ((c == QLatin1Char('A') && utána == QLatin1Char('P')) || (c == QLatin1Char('a') && utána == QLatin1Char('p'))) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('A') || c == QLatin1Char('a'))
            continue;
        ki += c;
    }
    return ki;
}

// Brackets left empty, "( )" or "[]", out of an unquoted part.
QString üres_zárójelek_nélkül(const QString &darab)
{
    QString ki;
    for (qsizetype i = 0; i < darab.size(); ++i) {
        if (darab[i] == QLatin1Char('(') || darab[i] == QLatin1Char('[')) {
            qsizetype j = i + 1;
            while (j < darab.size() && blank(darab[j]))
                ++j;
            if (j < darab.size() && (darab[j] == QLatin1Char(')') || darab[j] == QLatin1Char(']'))) {
                i = j;
                continue;
            }
        }
        ki += darab[i];
    }
    return ki;
}

}  // namespace

QString időtartam_minta(const QLocale &hely)
{
    const QString alap = QStringLiteral("H:mm:ss");
    if (hely.language() == QLocale::C)
        return alap;
    const QString hosszú = hely.timeFormat(QLocale::LongFormat);
    // Time zone (t), AM/PM (AP, ap, A, a), brackets left empty by them and
    // the blanks around them go; a 12-hour clock (h) becomes a 24-hour one.
    // Quoted literals ('h' in "HH 'h' mm") stay as they are. Plain loops, not
    // regular expressions: this runs at start-up, and the PCRE library would
    // be loaded for it alone.
    QString minta;
    const QStringList darabok = hosszú.split(QLatin1Char('\''));
    for (int i = 0; i < darabok.size(); ++i) {
        QString darab = darabok[i];
        if (i % 2 == 0) {
            darab = üres_zárójelek_nélkül(zóna_és_napszak_nélkül(darab));
            darab.replace(QLatin1Char('h'), QLatin1Char('H'));
        }
        minta += (i > 0 ? QStringLiteral("'") : QString()) + darab;
    }
    // Every run of blanks becomes one space.
    QString egyszerűsített;
    bool blankban = false;
    for (const QChar c : std::as_const(minta)) {
        if (!blank(c))
            egyszerűsített += c;
        else if (!blankban)
            egyszerűsített += QLatin1Char(' ');
        blankban = blank(c);
    }
    minta = egyszerűsített.trimmed();
    if (!minta.contains(QLatin1Char('H')) || !minta.contains(QLatin1Char('m')) || !minta.contains(QLatin1Char('s')))
        return alap;
    return minta;
}

QString időtartam(double nap, const QString &minta)
{
    const double napszak = nap - std::floor(nap);
    const qint64 mp = qint64(std::llround(napszak * 86400.0)) % 86400;
    return QTime(0, 0).addSecs(int(mp)).toString(minta);
}

QString statisztika_szöveg(qint32 megoldva, qint32 hibák, double eltelt_nap, const QString &minta)
{
    QString szöveg = QStringLiteral("Megoldva: ") + QString::number(megoldva)
        + QStringLiteral("    Hiba: ") + QString::number(hibák);
    if (megoldva > 0)
        szöveg += QStringLiteral("  Egy feladatra jutó idő: ") + időtartam(eltelt_nap / megoldva, minta);
    return szöveg;
}
