// SPDX-License-Identifier: GPL-3.0-or-later
#include "jatek.h"

#include "statisztika.h"
#include "veletlen.h"

#include <QLocale>

#include <limits>

Jatek::Jatek(Kellékek kellékek, QObject *parent)
    : QObject(parent)
    , m_kellékek(std::move(kellékek))
{
}

void Jatek::indul()
{
    m_kezdés = m_kellékek.óra();
    függő_ellenőrzés_el();
}

void Jatek::új_feladat()
{
    const Beállítások b = m_kellékek.beállítások();
    m_max_szorzó = qint16(b.maximum());
    m_kellékek.véletlen->újravet();
    m_feladvány = feladatot_készít(b, *m_kellékek.véletlen);
    m_rés_tag = m_feladvány.elem(m_feladvány.hiányzó);
    m_válaszok = válaszokat_készít(m_rés_tag.toInt(), b.válaszszám(), *m_kellékek.véletlen);
    m_résben = -1;
    m_rés_hibás = false;
    emit feladat_valtozott();
    tiltás();
}

bool Jatek::ledob(int elem, int csempe)
{
    if (elem != m_feladvány.hiányzó || csempe < 0 || csempe >= csempék_száma() || csempe == m_résben)
        return false;
    m_résben = csempe;
    m_rés_tag = csempe_szövege(csempe);
    m_rés_hibás = false;
    emit sor_valtozott();
    ellenőrizhető_lesz(true);
    if (m_kellékek.beállítások().automatikus_kész()) {
        m_függőben = true;
        emit ellenorzes_fuggoben(true);
    } else {
        // The tile this one replaced had its own check armed.
        függő_ellenőrzés_el();
    }
    return true;
}

void Jatek::feladatra_kattint(int elem)
{
    if (elem != m_feladvány.hiányzó)
        return;
    if (m_résben >= 0) {
        m_résben = -1;
        m_rés_hibás = false;
        emit sor_valtozott();
    }
    tiltás();
}

QString Jatek::sor() const
{
    QString s;
    for (int i = 0; i < Feladvány::elemszám; ++i)
        s += i == m_feladvány.hiányzó ? m_rés_tag : m_feladvány.elem(i);
    return s;
}

QString Jatek::látható(int i) const
{
    if (i != m_feladvány.hiányzó)
        return m_feladvány.elem(i);
    return m_résben >= 0 ? csempe_szövege(m_résben) : QString();
}

void Jatek::ellenőriz()
{
    if (!m_ellenőrizhető)
        return;
    függő_ellenőrzés_el();
    const bool jó = sor() == m_feladvány.helyes;
    if (jó) {
        // Nothing to check while the congratulation is open, so Enter cannot
        // judge the same row again from inside it.
        ellenőrizhető_lesz(false);
        if (m_kellékek.beállítások().gratuláció())
            emit gratulacio();
        új_feladat();
        m_megoldva = növel(m_megoldva);
    } else {
        emit rossz_valasz();
        tiltás();
        m_hibák = növel(m_hibák);
        m_rés_hibás = true;
        emit sor_valtozott();
    }
    emit statisztika_valtozott(statisztika());
    emit ellenorizve(jó);
}

void Jatek::tick()
{
    if (!m_függőben)
        return;
    // A window opened within the half second: the drop is judged once the
    // child is back, not behind the open window.
    if (m_másik_ablak) {
        emit ellenorzes_fuggoben(true);
        return;
    }
    függő_ellenőrzés_el();
    ellenőriz();
}

void Jatek::másik_ablak(bool nyitva)
{
    m_másik_ablak = nyitva;
}

void Jatek::ellenőrizhető_lesz(bool lehet)
{
    if (m_ellenőrizhető == lehet)
        return;
    m_ellenőrizhető = lehet;
    emit ellenorizheto_valtozott(lehet);
}

void Jatek::függő_ellenőrzés_el()
{
    if (!m_függőben)
        return;
    m_függőben = false;
    emit ellenorzes_fuggoben(false);
}

void Jatek::tiltás()
{
    // A pending automatic check belongs to the drop that made the row
    // checkable; whatever ends that also drops the check, so no row is judged
    // twice.
    ellenőrizhető_lesz(false);
    függő_ellenőrzés_el();
}

qint32 Jatek::növel(qint32 számláló)
{
    return számláló < std::numeric_limits<qint32>::max() ? számláló + 1 : számláló;
}

QString Jatek::statisztika() const
{
    const double eltelt_nap = m_kezdés.isValid() ? m_kezdés.msecsTo(m_kellékek.óra()) / 86400000.0 : 0.0;
    return statisztika_szöveg(m_megoldva, m_hibák, eltelt_nap, időtartam_minta(QLocale::system()));
}

QString Jatek::átlagidő() const
{
    if (m_megoldva <= 0 || !m_kezdés.isValid())
        return QString();
    const double eltelt_nap = m_kezdés.msecsTo(m_kellékek.óra()) / 86400000.0;
    return időtartam(eltelt_nap / m_megoldva, időtartam_minta(QLocale::system()));
}
