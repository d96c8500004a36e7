// SPDX-License-Identifier: GPL-3.0-or-later
#include "beallitas_kezelo.h"

BeallitasKezelo::BeallitasKezelo(BeállításTár tár, QObject *parent)
    : QObject(parent)
    , m_tár(std::move(tár))
{
}

void BeallitasKezelo::betölt_ha_kell()
{
    if (m_betöltve)
        return;
    // Set before loading, so a slot on valtozott, emitted from lesz, can call érvényes without
    // starting another load.
    m_betöltve = true;
    lesz(tárból(Beállítások()));
}

const Beállítások &BeallitasKezelo::érvényes()
{
    betölt_ha_kell();
    return m_érték;
}

void BeallitasKezelo::lesz(const Beállítások &új)
{
    // Only a real change emits valtozott; reloading the same values or setting an entry to what it
    // holds stays quiet.
    if (új == m_érték)
        return;
    m_érték = új;
    emit valtozott();
}

bool BeallitasKezelo::módosít(Beállítás melyik, int index)
{
    betölt_ha_kell();
    Beállítások új = m_érték;
    // The edit is made on a copy, so a refused index leaves the values in force untouched.
    if (!új.index_beállít(melyik, index))
        return false;
    lesz(új);
    return true;
}

Beállítások BeallitasKezelo::tárból(const Beállítások &alap) const
{
    m_olvasott = m_tár.beolvas();
    return m_olvasott ? Beállítások::betöltve(*m_olvasott, alap) : alap;
}

void BeallitasKezelo::beállítás_betölt()
{
    // The first load starts from fresh values; later loads start from those in force, so entries
    // the store lacks keep them.
    if (!m_betöltve)
        betölt_ha_kell();
    else
        lesz(tárból(m_érték));
}

bool BeallitasKezelo::beállítás_ment()
{
    return m_tár.ment(érvényes().mentéshez());
}

void BeallitasKezelo::megerősít()
{
    beállítás_ment();
    emit megerositve();
}

void BeallitasKezelo::mégsem()
{
    beállítás_betölt();
}

void BeallitasKezelo::elvet()
{
    // Only the flag is cleared: the edits stay in force until the next read reloads, and that
    // reload emits valtozott only if the values differ.
    m_betöltve = false;
}
