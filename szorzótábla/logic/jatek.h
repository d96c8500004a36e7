// SPDX-License-Identifier: GPL-3.0-or-later
// A practice run: the task, the row (which tile sits in the gap), whether the
// row may be checked, the automatic check's timer, the congratulation between
// a right answer and the next task, the counters and the start time, with
// every rule that changes them. The main window only shows what this tells
// it; each way of playing calls the same operations, and none of them waits
// for a window: a congratulation is a state the window ends.
#pragma once

#include "beallitasok.h"
#include "feladat.h"
#include "ismetlo.h"
#include "teny.h"
#include "valaszok.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class ValaszNaplo;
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
        // The answer history every judged answer goes to; none: kept nowhere.
        std::shared_ptr<ValaszNaplo> napló = {};
        // Whether missed facts come back (option `ismetles`); none: off.
        std::function<bool()> ismétlés = {};
    };

    explicit Jatek(Kellékek kellékek, QObject *parent = nullptr);

    // Start-up: the start time is now, and no check is pending.
    void indul();
    // A new task from the settings in force: every tile back in the row, the
    // gap empty, nothing to check. The counters stay. Nothing while the game
    // congratulates: its close brings the next task anyway.
    void új_feladat();
    // Tile `csempe` dropped on task element `elem`: only the gap takes it, and
    // only a tile still in the row. A tile already in the gap goes back. Arms
    // the automatic check when it is on. False when the drop was ignored.
    // `mód` is how the tile came, for the answer history.
    bool ledob(int elem, int csempe, Elhelyezés mód = Elhelyezés::húzás);
    // A click on task element `elem`: on the gap, its tile goes back to the
    // row and the row may no longer be checked.
    void feladatra_kattint(int elem);
    // The Kész action: judges the row while it may be checked. A right
    // answer with congratulations on only enters the congratulating state
    // (see gratulacio); otherwise the next task and the counters follow now.
    void ellenőriz();
    // The congratulation has closed: now the next task, the solved counter
    // and the statistics line, in that order. Nothing outside that state.
    void gratuláció_vége();
    // The automatic check's tick: judges the row unless another window is
    // open over the game, in which case it waits another round. The model's
    // own timer calls it half a second after a drop; tests call it directly.
    void tick();
    // The settings, help or About window opened (true) or closed over the
    // game; counted, so one window closing leaves another still open.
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
    // Between a right answer and the close of its congratulation.
    bool gratulál() const { return m_gratulál; }
    // The automatic check's timer: armed by a drop, stopped when nothing is
    // pending; its tick is tick().
    const QTimer &automatikus_kész() const { return m_autokész; }
    // The text the task row and the tiles are fitted on under the settings of
    // the current task.
    QString betűalap() const { return m_betűalap; }
    bool másik_ablak_nyitva() const { return m_másik_ablak > 0; }

    // The fact of the current task.
    Tény tény() const { return {m_feladvány.szorzás, m_feladvány.szorzandó, m_feladvány.szorzó}; }
    const Ismétlő &ismétlő() const { return m_ismétlő; }
    // Reads the facts earlier days left open, with the repetition on; else
    // the second task does, inside a task change.
    void korábbiakat_betölt();
    ValaszNaplo *napló() const { return m_kellékek.napló.get(); }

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
    // A right answer with congratulations on: show them now, without waiting
    // for them here; the game goes on once gratuláció_vége() is called.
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
    void megoldva_és_tovább();
    QString sor() const;
    void feljegyez(bool jó);
    QVector<Tény> korábbi_tények() const;

    Kellékek m_kellékek;

    Feladvány m_feladvány;
    qint16 m_max_szorzó = 0;
    Válaszsor m_válaszok;
    int m_résben = -1;
    QString m_rés_tag;
    bool m_ellenőrizhető = false;
    bool m_rés_hibás = false;
    bool m_függőben = false;
    int m_másik_ablak = 0;
    bool m_gratulál = false;
    QString m_betűalap;
    QTimer m_autokész;

    Ismétlő m_ismétlő;
    QDateTime m_feladat_kezdete;  // when the current task appeared
    bool m_volt_ellenőrzés = false;  // the current task was checked before
    Elhelyezés m_elhelyezés = Elhelyezés::húzás;

    qint32 m_megoldva = 0;
    qint32 m_hibák = 0;
    QDateTime m_kezdés;
};
