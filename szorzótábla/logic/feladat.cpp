// SPDX-License-Identifier: GPL-3.0-or-later
#include "feladat.h"

#include "beallitasok.h"
#include "veletlen.h"

#include <cmath>

QString Feladvány::elem(int i) const
{
    switch (i) {
    case 0:
        return QString::number(szorzás ? szorzandó : szorzat);
    case 1:
        return szorzás ? szorzásjel : QStringLiteral(":");
    case 2:
        return QString::number(szorzó);
    case 3:
        return QStringLiteral("=");
    case 4:
        return QString::number(szorzás ? szorzat : szorzandó);
    default:
        return {};
    }
}

namespace {

// Int(r × n + 1): 1..n.
qint16 tényező(VéletlenForrás &véletlen, int n)
{
    return qint16(std::floor(double(véletlen.húz()) * n + 1));
}

quint8 hiányzó_elem(Beállítások::Játéktípus típus, bool egy_tábla, VéletlenForrás &véletlen)
{
    using Típus = Beállítások::Játéktípus;
    if (típus == Típus::eredmény)
        return 4;
    if (típus == Típus::tag) {
        // The chosen table (element 2) is never hidden.
        if (egy_tábla)
            return 0;
        int i;
        do
            i = véletlen_egész(véletlen, 3);
        while (i == 1);
        return quint8(i);
    }
    if (egy_tábla)
        return quint8(véletlen_egész(véletlen, 2) * 4);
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
    Feladvány f;
    if (beállítás.művelet() == Művelet::mindkettő)
        f.szorzás = véletlen_egész(véletlen, 2) == 1;
    else
        f.szorzás = beállítás.művelet() == Művelet::szorzás;

    if (beállítás.egy_tábla()) {
        f.szorzó = qint16(beállítás.tábla());
        f.szorzandó = tényező(véletlen, 10);
    } else {
        f.szorzandó = tényező(véletlen, beállítás.maximum());
        f.szorzó = tényező(véletlen, beállítás.maximum());
    }
    f.szorzat = qint16(f.szorzandó * f.szorzó);

    for (int i = 0; i < Feladvány::elemszám; ++i)
        f.helyes += f.elem(i);
    f.hiányzó = hiányzó_elem(beállítás.játéktípus(), beállítás.egy_tábla(), véletlen);
    return f;
}

Feladvány feladat_tényezőkkel(const Beállítások &beállítás, bool szorzás, int szorzandó, int szorzó,
                              VéletlenForrás &véletlen)
{
    Feladvány f;
    f.szorzás = szorzás;
    f.szorzandó = qint16(szorzandó);
    f.szorzó = qint16(szorzó);
    f.szorzat = qint16(szorzandó * szorzó);
    for (int i = 0; i < Feladvány::elemszám; ++i)
        f.helyes += f.elem(i);
    f.hiányzó = hiányzó_elem(beállítás.játéktípus(), beállítás.egy_tábla(), véletlen);
    return f;
}
