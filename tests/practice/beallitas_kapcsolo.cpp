/*
 * Reaches the settings dialog through beállítások::párbeszéd() to tick its check boxes, accept it
 * or show it, so tests change settings as a user would.
 */
#include "beallitas_kapcsolo.h"

#include "beallitasok.h"
#include "form_beall.h"

#include <QCheckBox>

void gratulációt_kapcsol(bool be)
{
    beállítások::párbeszéd()->gratuláció_jelölő()->setChecked(be);
}

void autokészt_kapcsol(bool be)
{
    beállítások::párbeszéd()->autokész_jelölő()->setChecked(be);
}

void beállításokat_megerősít()
{
    beállítások::párbeszéd()->accept();
}

void beállításokat_megjelenít()
{
    beállítások::megjelenít();
}
