/*
 * Builds the statistics line: the solved and missed counts and, once at least one task is solved,
 * the average time per task. That average is shown as a time of day, using the locale's long time
 * pattern stripped down to hours, minutes and seconds.
 */
#include "statisztika.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

QString időtartam_minta(const QLocale &hely)
{
    const QString alap = QStringLiteral("H:mm:ss");
    if (hely.language() == QLocale::C)
        return alap;
    QString minta = hely.timeFormat(QLocale::LongFormat);
    // Time zone (t), AM/PM (AP, ap, A, a) and the blanks around them go;
    // a 12-hour clock (h) becomes a 24-hour one.
    static const QRegularExpression zóna_és_napszak(QStringLiteral("\\s*(t+|AP|ap|A|a)\\s*"));
    minta.replace(zóna_és_napszak, QStringLiteral(" "));
    minta = minta.trimmed();
    minta.replace(QLatin1Char('h'), QLatin1Char('H'));
    // A pattern that lacks hours, minutes or seconds cannot show a duration, so the fixed pattern
    // is used instead.
    if (!minta.contains(QLatin1Char('H')) || !minta.contains(QLatin1Char('m')) || !minta.contains(QLatin1Char('s')))
        return alap;
    return minta;
}

QString időtartam(double nap, const QString &minta)
{
    const double napszak = nap - std::floor(nap);
    // Only the fraction of a day counts, rounded to whole seconds. For example, 0.0005 day is 43.2
    // s, which shows as 0:00:43; a full day wraps to 0.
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
