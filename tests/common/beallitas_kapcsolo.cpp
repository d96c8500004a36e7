#include "beallitas_kapcsolo.h"

#include "beallitasok.h"
#include "form_beall.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {
void választ(QComboBox *lista, int érték)
{
    const int index = lista->findText(QString::number(érték));
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("no item %1").arg(érték)));
    lista->setCurrentIndex(index);
}
}  // namespace

void gratulációt_kapcsol(bool be)
{
    beállítások::párbeszéd()->gratuláció_jelölő()->setChecked(be);
}

void autokészt_kapcsol(bool be)
{
    beállítások::párbeszéd()->autokész_jelölő()->setChecked(be);
}

void gyakorlást_állít(int tábla, int maximum)
{
    form_beall *d = beállítások::párbeszéd();
    d->szorzótábla()->button(tábla == 0 ? 1 : 0)->setChecked(true);
    if (tábla != 0)
        választ(d->tábla_lista(), tábla);
    választ(d->maximum_lista(), maximum);
}

void válaszszámot_állít(int n)
{
    választ(beállítások::párbeszéd()->válaszszám_lista(), n);
}

void beállításokat_megerősít()
{
    beállítások::párbeszéd()->accept();
}

void beállításokat_megjelenít()
{
    beállítások::megjelenít();
}
