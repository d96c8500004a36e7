// SPDX-License-Identifier: GPL-3.0-or-later
#include "haladas.h"

#include "beallitasok.h"

#include <algorithm>

// One table gives 10 rows and a single column holding the table. Random practice gives max × max,
// so max 3 gives the nine facts 1×1..3×3.
Térkép Térkép::beállítás_szerint(const Beállítások &beállítás, bool szorzás)
{
    Térkép t;
    t.szorzás = szorzás;
    if (beállítás.egy_tábla()) {
        t.sorok = 10;
        t.szorzók = {beállítás.tábla()};
    } else {
        t.sorok = beállítás.maximum();
        for (int i = 1; i <= beállítás.maximum(); ++i)
            t.szorzók << i;
    }
    // The column count comes from szorzók, so tény() stays within the list.
    t.oszlopok = int(t.szorzók.size());
    return t;
}

QVector<std::pair<Tény, int>> legtöbbet_hibázott(const TényTábla &tábla, int n)
{
    QVector<std::pair<Tény, int>> lista;
    for (auto it = tábla.tények().cbegin(); it != tábla.tények().cend(); ++it) {
        // Facts never missed are left out, so the list may hold fewer than n.
        if (it->hibák > 0)
            lista.append({it.key(), it->hibák});
    }
    // Most mistakes first. Ties put multiplication before division, since !szorzás is false for
    // it, then order by szorzandó and szorzó.
    std::sort(lista.begin(), lista.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return std::make_tuple(!a.first.szorzás, a.first.szorzandó, a.first.szorzó)
            < std::make_tuple(!b.first.szorzás, b.first.szorzandó, b.first.szorzó);
    });
    // The list is cut only when it is longer than n.
    if (lista.size() > n)
        lista.resize(n);
    return lista;
}

QByteArray csv(const TényTábla &tábla, const Beállítások &beállítás)
{
    QString s = QStringLiteral("művelet,szorzandó,szorzó,kérdezve,elsőre jó,hibás,utoljára,állapot\n");
    // The multiplication grid comes first, then the same facts as division, each row by row. One
    // table yields 20 data rows after the header.
    for (const bool szorzás : {true, false}) {
        const Térkép t = Térkép::beállítás_szerint(beállítás, szorzás);
        for (int sor = 0; sor < t.sorok; ++sor) {
            for (int oszlop = 0; oszlop < t.oszlopok; ++oszlop) {
                const Tény tény = t.tény(sor, oszlop);
                const TényÖsszesítés ö = tábla.összesítés(tény);
                s += (szorzás ? QStringLiteral("szorzás") : QStringLiteral("osztás")) + QLatin1Char(',')
                    + QString::number(tény.szorzandó) + QLatin1Char(',') + QString::number(tény.szorzó)
                    + QLatin1Char(',') + QString::number(ö.kérdezve) + QLatin1Char(',')
                    + QString::number(ö.elsőre_jó) + QLatin1Char(',') + QString::number(ö.hibák) + QLatin1Char(',')
                    + (ö.utoljára.isValid() ? ö.utoljára.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                            : QString())
                    + QLatin1Char(',') + állapot_neve(ö.állapot) + QLatin1Char('\n');
            }
        }
    }
    // UTF-8 keeps the header's accented letters intact.
    return s.toUtf8();
}

QString számok_szövege(const QString &mikor, const Számok &számok)
{
    return QStringLiteral("%1: %2 feladat, %3 elsőre jó, %4 hiba")
        .arg(mikor)
        .arg(számok.feladatok)
        .arg(számok.elsőre_jó)
        .arg(számok.hibák);
}
