// SPDX-License-Identifier: GPL-3.0-or-later
#include "jatek.h"

#include "statisztika.h"
#include "valasz_naplo.h"
#include "veletlen.h"

#include <QLocale>

#include <algorithm>

#include <limits>

// The repeater reads the earlier days' facts through korábbi_tények on this game, so the history
// is only read when the repeater first asks for them.
Jatek::Jatek(Kellékek kellékek, QObject *parent)
    : QObject(parent)
    , m_kellékek(std::move(kellékek))
    , m_ismétlő([this] { return korábbi_tények(); })
{
    // The timer follows m_függőben through ellenorzes_fuggoben: true (re)starts it, false stops
    // it, so a pending check fires 500 ms after the latest arming.
    m_autokész.setInterval(500);
    m_autokész.setSingleShot(true);  // its own tick switches it off
    connect(&m_autokész, &QTimer::timeout, this, &Jatek::tick);
    connect(this, &Jatek::ellenorzes_fuggoben, this, [this](bool függőben) {
        if (függőben)
            m_autokész.start();  // from now: a later drop restarts the half second
        else
            m_autokész.stop();
    });
}

void Jatek::indul()
{
    // The statistics line and átlagidő measure elapsed time from this moment.
    m_kezdés = m_kellékek.óra();
    függő_ellenőrzés_el();
}

void Jatek::új_feladat()
{
    // While congratulating, gratuláció_vége clears m_gratulál and then calls this, so the next
    // task is not drawn twice.
    if (m_gratulál)
        return;
    const Beállítások b = m_kellékek.beállítások();
    m_max_szorzó = qint16(b.maximum());
    m_betűalap = ::betűalap(b);
    m_kellékek.véletlen->újravet();
    // Without an ismétlés function the repetition counts as off, but the repeater still gets the
    // call, so it keeps counting tasks.
    const bool ismétlés = m_kellékek.ismétlés && m_kellékek.ismétlés();
    m_feladvány = m_ismétlő.következő(b, *m_kellékek.véletlen, ismétlés);
    m_feladat_kezdete = m_kellékek.óra();
    m_volt_ellenőrzés = false;
    // Before any drop the gap's tag is the hidden element itself, so the row text starts out equal
    // to the right row.
    m_rés_tag = m_feladvány.elem(m_feladvány.hiányzó);
    m_válaszok = válaszokat_készít(m_feladvány.szám(m_feladvány.hiányzó), b.válaszszám(), *m_kellékek.véletlen);
    m_résben = -1;
    m_rés_hibás = false;
    emit feladat_valtozott();
    tiltás();
}

// A drop is refused on any element but the gap, for a tile index outside 0..csempék_száma()-1, or
// for the tile already in the gap; with 4 tiles, csempe 4 is refused.
bool Jatek::ledob(int elem, int csempe, Elhelyezés mód)
{
    if (m_gratulál || elem != m_feladvány.hiányzó || csempe < 0 || csempe >= csempék_száma() || csempe == m_résben)
        return false;
    m_elhelyezés = mód;
    m_résben = csempe;
    m_rés_tag = csempe_szövege(csempe);
    m_rés_hibás = false;
    emit sor_valtozott();
    ellenőrizhető_lesz(true);
    // Each accepted drop emits true again, which restarts the half-second timer, so a second drop
    // within it pushes the check back.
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
    if (m_gratulál || elem != m_feladvány.hiányzó)
        return;
    // The tag keeps the returned tile's text; only the gap's tile and its wrong mark are cleared.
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
    // The row is every element's text in order, with the gap's tag in place of the hidden one;
    // ellenőriz compares it to the right row as a string.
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
    // The pending check goes first, so the timer cannot judge this row again.
    függő_ellenőrzés_el();
    const bool jó = sor() == m_feladvány.helyes;
    // Recorded before the counters change, while m_volt_ellenőrzés still tells whether this is the
    // task's first check.
    feljegyez(jó);
    if (!jó) {
        emit rossz_valasz();
        tiltás();
        // A wrong row stays in the gap, marked wrong, and needs a new drop before it can be
        // checked again.
        m_hibák = növel(m_hibák);
        m_rés_hibás = true;
        emit sor_valtozott();
        emit statisztika_valtozott(statisztika());
        emit ellenorizve(false);
        return;
    }
    // Nothing to check while the congratulation is open, so Enter cannot
    // judge the same row again from inside it.
    ellenőrizhető_lesz(false);
    if (!m_kellékek.beállítások().gratuláció()) {
        megoldva_és_tovább();
        return;
    }
    m_gratulál = true;
    emit gratulacio();
}

void Jatek::gratuláció_vége()
{
    if (!m_gratulál)
        return;
    m_gratulál = false;
    megoldva_és_tovább();
}

void Jatek::megoldva_és_tovább()
{
    // The new task comes before the solved counter, so the statistics emitted next already follow
    // the new task.
    új_feladat();
    m_megoldva = növel(m_megoldva);
    emit statisztika_valtozott(statisztika());
    emit ellenorizve(true);
}

void Jatek::tick()
{
    // Nothing when the pending check was already dropped, for example by a click on the gap or a
    // check by hand.
    if (!m_függőben)
        return;
    // A window opened within the half second: the drop is judged once the
    // child is back, not behind the open window.
    if (másik_ablak_nyitva()) {
        // Re-emitting true restarts the timer for another half second while m_függőben stays true.
        emit ellenorzes_fuggoben(true);
        return;
    }
    függő_ellenőrzés_el();
    ellenőriz();
}

void Jatek::másik_ablak(bool nyitva)
{
    // Never below zero: an extra close leaves 0, so the next open still counts as open.
    m_másik_ablak = std::max(0, m_másik_ablak + (nyitva ? 1 : -1));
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

void Jatek::feljegyez(bool jó)
{
    Válasz v;
    v.mikor = m_kellékek.óra().toUTC();
    v.tény = tény();
    v.hiányzó = m_feladvány.hiányzó;
    v.adott = m_rés_tag.toInt();
    v.jó = jó;
    v.első = !m_volt_ellenőrzés;
    // Milliseconds to seconds: a task shown 2500 ms before the check gives 2.5; 0 when no task
    // start is known.
    v.másodperc = m_feladat_kezdete.isValid() ? m_feladat_kezdete.msecsTo(v.mikor) / 1000.0 : 0.0;
    v.mód = m_elhelyezés;
    m_volt_ellenőrzés = true;
    // The repeater hears of every judged answer, right or wrong, with whether it was the task's
    // first check.
    m_ismétlő.ítélet(v.tény, v.jó, v.első);
    if (m_kellékek.napló)
        m_kellékek.napló->ír(v);
}

void Jatek::korábbiakat_betölt()
{
    if (m_kellékek.ismétlés && m_kellékek.ismétlés())
        m_ismétlő.korábbiakat_betölt();
}

QVector<Tény> Jatek::korábbi_tények() const
{
    if (!m_kellékek.napló)
        return {};
    // Today is the local date; the table gives the missed or still learning facts last answered
    // before it.
    const QDate ma = m_kellékek.óra().toLocalTime().date();
    return m_kellékek.napló->kép(ma).tábla.korábbról_függő(ma);
}

qint32 Jatek::növel(qint32 számláló)
{
    // Saturating: the largest qint32 stays the largest instead of wrapping to a negative count.
    return számláló < std::numeric_limits<qint32>::max() ? számláló + 1 : számláló;
}

QString Jatek::statisztika() const
{
    // 86,400,000 ms make a day; 90 minutes since the start give 0.0625 days.
    const double eltelt_nap = m_kezdés.isValid() ? m_kezdés.msecsTo(m_kellékek.óra()) / 86400000.0 : 0.0;
    return statisztika_szöveg(m_megoldva, m_hibák, eltelt_nap, időtartam_minta(QLocale::system()));
}

QString Jatek::átlagidő() const
{
    // Empty before the first solved task, which also keeps the division below from dividing by
    // zero.
    if (m_megoldva <= 0 || !m_kezdés.isValid())
        return QString();
    const double eltelt_nap = m_kezdés.msecsTo(m_kellékek.óra()) / 86400000.0;
    return időtartam(eltelt_nap / m_megoldva, időtartam_minta(QLocale::system()));
}
