// SPDX-License-Identifier: GPL-3.0-or-later
#include "ismetlo.h"

#include "beallitasok.h"

#include <algorithm>

Feladvány Ismétlő::következő(const Beállítások &beállítás, VéletlenForrás &véletlen, bool bekapcsolva)
{
    ++m_feladat;
    m_most_hibázott = false;
    m_fajta = Fajta::húzott;
    Feladvány f;
    std::optional<Tény> tény;
    if (bekapcsolva) {
        if (const auto e = esedékest_vesz(beállítás)) {
            tény = e->tény;
            m_fajta = e->második ? Fajta::második_ismétlés : Fajta::első_ismétlés;
        } else if ((tény = korábbit_vesz(beállítás))) {
            m_fajta = Fajta::korábbi;
            m_utolsó_korábbi = m_feladat;
        }
    }
    if (tény)
        f = feladat_tényezőkkel(beállítás, tény->szorzás, tény->szorzandó, tény->szorzó, véletlen);
    else
        f = feladatot_készít(beállítás, véletlen);
    m_jelenlegi = Tény{f.szorzás, f.szorzandó, f.szorzó};
    return f;
}

std::optional<Ismétlő::Esedékes> Ismétlő::esedékest_vesz(const Beállítások &beállítás)
{
    // The earliest due fact that these settings can ask and that is not the
    // task just shown; the others wait (a fact outside the settings waits
    // until they allow it again).
    auto legjobb = m_esedékes.end();
    for (auto it = m_esedékes.begin(); it != m_esedékes.end(); ++it) {
        if (it->mikor > m_feladat || !beállítás_szerint(it->tény, beállítás) || it->tény == m_jelenlegi)
            continue;
        if (legjobb == m_esedékes.end() || it->mikor < legjobb->mikor)
            legjobb = it;
    }
    if (legjobb == m_esedékes.end())
        return std::nullopt;
    const Esedékes e = *legjobb;
    m_esedékes.erase(legjobb);
    return e;
}

std::optional<Tény> Ismétlő::korábbit_vesz(const Beállítások &beállítás)
{
    if (m_feladat - m_utolsó_korábbi < korábbi_ritkaság)
        return std::nullopt;
    if (m_feladat >= 1)
        korábbiakat_betölt();
    for (auto it = m_korábbi.begin(); it != m_korábbi.end(); ++it) {
        // Already coming back in this run: no need to bring it twice.
        if (!beállítás_szerint(*it, beállítás) || *it == m_jelenlegi || esedékes(*it))
            continue;
        const Tény t = *it;
        m_korábbi.erase(it);
        return t;
    }
    return std::nullopt;
}

void Ismétlő::korábbiakat_betölt()
{
    if (m_korábbi_betöltve)
        return;
    m_korábbi_betöltve = true;
    if (m_korábbi_forrás)
        m_korábbi = m_korábbi_forrás();
}

void Ismétlő::ítélet(const Tény &tény, bool jó, bool első)
{
    if (!jó) {
        // A miss brings the fact back once, however many wrong tries the
        // task takes; an earlier plan for it is replaced.
        if (!m_most_hibázott) {
            m_most_hibázott = true;
            ütemez(m_feladat + első_ismétlés, tény, false);
        }
        return;
    }
    if (első && m_fajta == Fajta::első_ismétlés && tény == m_jelenlegi)
        ütemez(m_feladat + második_ismétlés, tény, true);
}

void Ismétlő::ütemez(int mikor, const Tény &tény, bool második)
{
    m_esedékes.erase(std::remove_if(m_esedékes.begin(), m_esedékes.end(),
                                    [&](const Esedékes &e) { return e.tény == tény; }),
                     m_esedékes.end());
    m_esedékes.append({mikor, tény, második});
    // Brought back in this run already: no need to bring it from earlier days.
    m_korábbi.removeAll(tény);
}

std::optional<int> Ismétlő::esedékes(const Tény &tény) const
{
    for (const Esedékes &e : m_esedékes) {
        if (e.tény == tény)
            return e.mikor;
    }
    return std::nullopt;
}
