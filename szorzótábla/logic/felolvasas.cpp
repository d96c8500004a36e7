// SPDX-License-Identifier: GPL-3.0-or-later
#include "felolvasas.h"

#include "feladat.h"

namespace felolvasas {

QString feladat_mondat(const QStringList &elemek)
{
    QStringList szavak;
    for (const QString &elem : elemek) {
        const QString e = elem.trimmed();
        if (e.isEmpty())
            szavak << hiányzik;
        else if (e == szorzásjel)
            szavak << QStringLiteral("szorozva");
        else if (e == QLatin1String(":"))
            szavak << QStringLiteral("osztva");
        else if (e == QLatin1String("="))
            szavak << QStringLiteral("egyenlő");
        else
            szavak << e;
    }
    return szavak.join(QLatin1Char(' '));
}

QString válaszlehetőség(int index, int darab)
{
    return QStringLiteral("%1. válaszlehetőség a %2 közül").arg(index + 1).arg(darab);
}

QString új_feladat(const QString &mondat)
{
    return QStringLiteral("Új feladat: %1.").arg(mondat);
}

QString ítélet(bool jó, const QString &statisztika, const QString &következő)
{
    // The statistics line spaces its parts for the eye; one space reads the same.
    const QString stat = statisztika.simplified();
    if (jó)
        return QStringLiteral("Jó válasz! %1. %2").arg(stat, új_feladat(következő));
    return QStringLiteral("Nem jó, próbáld újra! %1.").arg(stat);
}

}  // namespace felolvasas
