// SPDX-License-Identifier: GPL-3.0-or-later
#include "beallitas_kapcsolo.h"

#include "beallitas_kezelo.h"

#include <QTest>

namespace {
// The item of a list setting that shows `érték`.
void választ(BeallitasKezelo &b, Beállítás melyik, int érték)
{
    // The item is found by the decimal text of the value, so a maximum of 12 selects the index of
    // "12" in the setting's list. A value missing from the list fails the test and names that
    // value.
    const int index = int(beállítás_sor(melyik).értékek.indexOf(QString::number(érték)));
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item %1").arg(érték)));
    QVERIFY(b.módosít(melyik, index));
}
}  // namespace

void gratulációt_kapcsol(BeallitasKezelo &beállítások, bool be)
{
    // Switch settings take index 1 for on and 0 for off. Their result is not checked, unlike a
    // list choice.
    beállítások.módosít(Beállítás::gratuláció, be ? 1 : 0);
}

void autokészt_kapcsol(BeallitasKezelo &beállítások, bool be)
{
    beállítások.módosít(Beállítás::autokész, be ? 1 : 0);
}

void gyakorlást_állít(BeallitasKezelo &beállítások, int tábla, int maximum)
{
    // Table 0 switches random practice on (index 1). The table list is set only for a chosen
    // table, while the maximum is set in both cases.
    beállítások.módosít(Beállítás::gyakorlás, tábla == 0 ? 1 : 0);
    if (tábla != 0)
        választ(beállítások, Beállítás::tábla, tábla);
    választ(beállítások, Beállítás::maximum, maximum);
}

void válaszszámot_állít(BeallitasKezelo &beállítások, int n)
{
    választ(beállítások, Beállítás::válaszszám, n);
}
