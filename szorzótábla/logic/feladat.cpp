// SPDX-License-Identifier: GPL-3.0-or-later
#include "feladat.h"

#include "beallitasok.h"
#include "valaszok.h"
#include "veletlen.h"

#include <cmath>

// Multiplication reads szorzandó·szorzó=szorzat, and division reads szorzat:szorzó=szorzandó. For
// example, 3 and 4 as a division give "12", ":", "4", "=", "3".
QString Feladvány::elem(int i) const
{
    switch (i) {
    case 0:
    case 2:
    case 4:
        return QString::number(szám(i));
    case 1:
        return szorzás ? szorzásjel : QStringLiteral(":");
    case 3:
        return QStringLiteral("=");
    default:
        return {};
    }
}

int Feladvány::szám(int i) const
{
    switch (i) {
    case 0:
        // Elements 0 and 4 swap between the operations, while element 2 is always szorzó.
        return szorzás ? szorzandó : szorzat;
    case 2:
        return szorzó;
    case 4:
        return szorzás ? szorzat : szorzandó;
    default:
        return 0;
    }
}

namespace {

// Int(r × n + 1): 1..n.
qint16 tényező(VéletlenForrás &véletlen, int n)
{
    // For example, a draw of 0.95 with n = 10 gives floor(10.5) = 10.
    return qint16(std::floor(double(véletlen.húz()) * n + 1));
}

quint8 hiányzó_elem(Beállítások::Játéktípus típus, bool egy_tábla, VéletlenForrás &véletlen)
{
    using Típus = Beállítások::Játéktípus;
    // Element 4 is the product in a multiplication and the quotient in a division.
    if (típus == Típus::eredmény)
        return 4;
    if (típus == Típus::tag) {
        // The chosen table (element 2) is never hidden.
        if (egy_tábla)
            return 0;
        // Redraws whenever the operator's position 1 comes up, so the result is 0 or 2.
        int i;
        do
            i = véletlen_egész(véletlen, 3);
        while (i == 1);
        return quint8(i);
    }
    // The draw times 4 keeps element 2, the chosen table, always visible.
    if (egy_tábla)
        return quint8(véletlen_egész(véletlen, 2) * 4);
    // Random practice of mixed type may hide any number; the operator and "=" positions are
    // redrawn.
    int i;
    do
        i = véletlen_egész(véletlen, 5);
    while (i == 1 || i == 3);
    return quint8(i);
}

}  // namespace

Feladvány feladatot_készít(const Beállítások &beállítás, VéletlenForrás &véletlen)
{
    using Művelet = Beállítások::Művelet;
    bool szorzás;
    // Only "both" spends a draw on the operation, and it is the first draw.
    if (beállítás.művelet() == Művelet::mindkettő)
        szorzás = véletlen_egész(véletlen, 2) == 1;
    else
        szorzás = beállítás.művelet() == Művelet::szorzás;

    int szorzandó, szorzó;
    // With one table, the table is the second factor and the first runs 1..10, so table 7 reaches
    // 70. Otherwise both factors run 1..maximum.
    if (beállítás.egy_tábla()) {
        szorzó = beállítás.tábla();
        szorzandó = tényező(véletlen, 10);
    } else {
        szorzandó = tényező(véletlen, beállítás.maximum());
        szorzó = tényező(véletlen, beállítás.maximum());
    }
    return feladat_tényezőkkel(beállítás, szorzás, szorzandó, szorzó, véletlen);
}

QString betűalap(const Beállítások &beállítás)
{
    const int max = beállítás.maximum();
    const QString négyzet = QString::number(max * max);
    // The largest product these settings allow: table × 10, or max².
    const int szorzat = beállítás.egy_tábla() ? beállítás.tábla() * 10 : max * max;
    // The distractors reach s − 2 above the right answer, and s grows with it,
    // so the largest product gives the largest number.
    const QString leghosszabb = QString::number(szorzat + terjedés(szorzat) - 2);
    // The longer text wins only with more digits; on equal length the square is used.
    return leghosszabb.size() > négyzet.size() ? leghosszabb : négyzet;
}

Feladvány feladat_tényezőkkel(const Beállítások &beállítás, bool szorzás, int szorzandó, int szorzó,
                              VéletlenForrás &véletlen)
{
    Feladvány f;
    f.szorzás = szorzás;
    f.szorzandó = qint16(szorzandó);
    f.szorzó = qint16(szorzó);
    // With factors of at most 20, the product stays within 400.
    f.szorzat = qint16(szorzandó * szorzó);
    for (int i = 0; i < Feladvány::elemszám; ++i)
        f.helyes += f.elem(i);
    // The hidden element is drawn last, after the factors, keeping the fixed draw order.
    f.hiányzó = hiányzó_elem(beállítás.játéktípus(), beállítás.egy_tábla(), véletlen);
    return f;
}
