// SPDX-License-Identifier: GPL-3.0-or-later
// A practice run: the task, the row (which tile sits in the gap), whether the
// row may be checked and whether an automatic check is pending, the counters
// and the start time, with every rule that changes them. The main window only
// shows what this tells it; each way of playing calls the same operations.
#pragma once

#include "beallitasok.h"
#include "feladat.h"
#include "valaszok.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class VéletlenForrás;

class Jatek : public QObject
{
    Q_OBJECT

public:
    // What the game takes from the outside world; tests replace them.
    struct Kellékek
    {
        std::function<QDateTime()> óra;            // the current date and time
        std::shared_ptr<VéletlenForrás> véletlen;  // the one random source
        std::function<Beállítások()> beállítások;  // the settings in force, asked at each use
    };

    explicit Jatek(Kellékek kellékek, QObject *parent = nullptr);

    // Start-up: the start time is now, and no check is pending.
    void indul();
    // A new task from the settings in force: every tile back in the row, the
    // gap empty, nothing to check. The counters stay.
    void új_feladat();
    // Tile `csempe` dropped on task element `elem`: only the gap takes it, and
    // only a tile still in the row. A tile already in the gap goes back. Arms
    // the automatic check when it is on. False when the drop was ignored.
    bool ledob(int elem, int csempe);
    // A click on task element `elem`: on the gap, its tile goes back to the
    // row and the row may no longer be checked.
    void feladatra_kattint(int elem);
    // The Kész action: judges the row while it may be checked.
    void ellenőriz();
    // The automatic check's tick: judges the row unless another window is
    // open over the game, in which case it waits another round.
    void tick();
    // The settings, help or About window opened (true) or closed over the game.
    void másik_ablak(bool nyitva);

    const Feladvány &feladvány() const { return m_feladvány; }
    int max_szorzó() const { return m_max_szorzó; }
    int csempék_száma() const { return int(m_válaszok.értékek.size()); }
    QString csempe_szövege(int i) const { return QString::number(m_válaszok.értékek.value(i)); }
    int helyes_csempe() const { return m_válaszok.helyes_index; }
    // The tile in the gap, -1 when the gap is empty.
    int résben() const { return m_résben; }
    // The gap's tag: the right answer until a tile is dropped, then the text
    // of the last tile dropped, kept when the tile goes back.
    QString rés_tag() const { return m_rés_tag; }
    // What task element `i` shows: its text, or the gap's tile (or nothing).
    QString látható(int i) const;
    bool ellenőrizhető() const { return m_ellenőrizhető; }
    // The last check found the row wrong, and its tile is still in the gap.
    bool rés_hibás() const { return m_rés_hibás; }
    bool függőben() const { return m_függőben; }
    bool másik_ablak_nyitva() const { return m_másik_ablak; }

    qint32 megoldva() const { return m_megoldva; }
    qint32 hibák() const { return m_hibák; }
    QDateTime kezdés() const { return m_kezdés; }
    // The statistics line as of now.
    QString statisztika() const;
    // The average time per solved task as that line shows it; empty while
    // nothing is solved.
    QString átlagidő() const;

    // Counters stop at their largest value instead of wrapping.
    static qint32 növel(qint32 számláló);

signals:
    // A new task: every element and tile is new.
    void feladat_valtozott();
    // A tile went into the gap or back to the row.
    void sor_valtozott();
    // Whether the row may be checked ("Kész" enabled).
    void ellenorizheto_valtozott(bool lehet);
    // true: an automatic check is armed, half a second from now (again on
    // every drop); false: no check is pending any more.
    void ellenorzes_fuggoben(bool fuggoben);
    // A right answer with congratulations on: show them now; the game goes on
    // (new task, counter) once the slot returns.
    void gratulacio();
    // A wrong answer: the beep.
    void rossz_valasz();
    // After every check, right or wrong.
    void statisztika_valtozott(const QString &szoveg);
    // The end of every check: right (the next task is out) or wrong.
    void ellenorizve(bool jo);

private:
    void ellenőrizhető_lesz(bool lehet);
    void függő_ellenőrzés_el();
    void tiltás();
    QString sor() const;

    Kellékek m_kellékek;

    Feladvány m_feladvány;
    qint16 m_max_szorzó = 0;
    Válaszsor m_válaszok;
    int m_résben = -1;
    QString m_rés_tag;
    bool m_ellenőrizhető = false;
    bool m_rés_hibás = false;
    bool m_függőben = false;
    bool m_másik_ablak = false;

    qint32 m_megoldva = 0;
    qint32 m_hibák = 0;
    QDateTime m_kezdés;
};
