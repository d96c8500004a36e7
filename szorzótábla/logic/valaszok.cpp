// SPDX-License-Identifier: GPL-3.0-or-later
#include "valaszok.h"

#include "veletlen.h"

#include <QString>

#include <algorithm>
#include <cmath>

int terjedés(int helyes)
{
    // nearbyint in the default rounding mode sends exact halves to even.
    return std::max(6, int(std::nearbyint(helyes / 10.0)));
}

Válaszsor válaszokat_készít(int helyes, int n, VéletlenForrás &véletlen)
{
    Válaszsor sor;
    sor.helyes_index = véletlen_egész(véletlen, n);
    sor.értékek.resize(n);
    sor.értékek[sor.helyes_index] = helyes;

    // The numbers placed so far, each between commas, compared as text.
    QString használt = QLatin1Char(',') + QString::number(helyes) + QLatin1Char(',');
    const int s = terjedés(helyes);
    for (int i = 0; i < n; ++i) {
        if (i == sor.helyes_index)
            continue;
        int x;
        do {
            const int d = int(std::floor(double(véletlen.húz()) * 2 * s)) - (s + 1);
            x = helyes + d;
        } while (x < 0 || használt.contains(QLatin1Char(',') + QString::number(x) + QLatin1Char(',')));
        használt += QString::number(x) + QLatin1Char(',');
        sor.értékek[i] = x;
    }
    return sor;
}
