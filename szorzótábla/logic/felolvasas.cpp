// SPDX-License-Identifier: GPL-3.0-or-later
#include "felolvasas.h"

#include "feladat.h"
#include "jatek.h"

namespace felolvasas {

QString feladat_mondat(const QStringList &elemek)
{
    QStringList szavak;
    for (const QString &elem : elemek) {
        // An element of only blanks counts as the gap and reads as "hiányzik".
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

QString mondat(const Jatek &játék)
{
    QStringList elemek;
    // The visible elements are read, so the gap reads as empty or as the tile placed in it.
    for (int i = 0; i < Feladvány::elemszám; ++i)
        elemek << játék.látható(i);
    return feladat_mondat(elemek);
}

QString válaszlehetőség(int index, int darab)
{
    // index counts from zero and is said from one.
    return QStringLiteral("%1. válaszlehetőség a %2 közül").arg(index + 1).arg(darab);
}

QString statisztika(const Jatek &játék)
{
    QString s = QStringLiteral("Megoldva: %1, Hiba: %2").arg(játék.megoldva()).arg(játék.hibák());
    const QString idő = játék.átlagidő();
    // The time clause is left out when átlagidő gives empty text.
    if (!idő.isEmpty())
        s += QStringLiteral(", egy feladatra jutó idő: ") + idő;
    return s;
}

QString új_feladat(const Jatek &játék)
{
    return QStringLiteral("Új feladat: %1.").arg(mondat(játék));
}

QString ítélet(bool jó, const Jatek &játék)
{
    // Reads the game as it stands, so the task named is whatever the game holds at the call.
    if (jó)
        return QStringLiteral("Jó válasz! %1. %2").arg(statisztika(játék), új_feladat(játék));
    return QStringLiteral("Nem jó, próbáld újra! %1.").arg(statisztika(játék));
}

QString lerakva(const Jatek &játék)
{
    return QStringLiteral("%1.").arg(mondat(játék));
}

QString visszavéve(const QString &szám, const Jatek &játék)
{
    return QStringLiteral("%1 visszakerült a sorba. %2.").arg(szám, mondat(játék));
}

}  // namespace felolvasas
