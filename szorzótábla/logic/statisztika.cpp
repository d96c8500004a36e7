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
    const QString hosszú = hely.timeFormat(QLocale::LongFormat);
    // Time zone (t), AM/PM (AP, ap, A, a), brackets left empty by them and
    // the blanks around them go; a 12-hour clock (h) becomes a 24-hour one.
    // Quoted literals ('h' in "HH 'h' mm") stay as they are.
    QString minta;
    const QStringList darabok = hosszú.split(QLatin1Char('\''));
    for (int i = 0; i < darabok.size(); ++i) {
        QString darab = darabok[i];
        if (i % 2 == 0) {
            static const QRegularExpression zóna_és_napszak(QStringLiteral("(t+|AP|ap|A|a)"));
            static const QRegularExpression üres_zárójel(QStringLiteral("[(\\[]\\s*[)\\]]"));
            darab.remove(zóna_és_napszak);
            darab.remove(üres_zárójel);
            darab.replace(QLatin1Char('h'), QLatin1Char('H'));
        }
        minta += (i > 0 ? QStringLiteral("'") : QString()) + darab;
    }
    static const QRegularExpression blankok(QStringLiteral("\\s+"));
    minta = minta.replace(blankok, QStringLiteral(" ")).trimmed();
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
