// SPDX-License-Identifier: GPL-3.0-or-later
// Missed facts come back: a fact missed in a task is asked again as the third
// task after it, and once more ten tasks after that repeat if it was then
// right at the first try; facts still missed or learning from earlier days
// are mixed in, at most one in every three tasks. Everything else is the
// usual draw, from the same random source in the same order, so with nothing
// due (or the option off) the tasks are exactly the generator's own.
#pragma once

#include "feladat.h"
#include "teny.h"

#include <QVector>

#include <functional>
#include <optional>

class Beállítások;
class VéletlenForrás;

class Ismétlő
{
public:
    using KorábbiForrás = std::function<QVector<Tény>()>;

    static constexpr int első_ismétlés = 3;    // tasks after the miss
    static constexpr int második_ismétlés = 10; // tasks after a right first repeat
    static constexpr int korábbi_ritkaság = 3;  // at most one earlier fact in this many tasks

    // `korábbi` gives the facts from earlier days; asked once, at the
    // second task, so start-up never waits for the history.
    explicit Ismétlő(KorábbiForrás korábbi = {}) : m_korábbi_forrás(std::move(korábbi)) {}

    // The next task. With `bekapcsolva` false it is always the usual draw;
    // the run is still counted, so repeats keep their place if the option
    // is switched on later.
    Feladvány következő(const Beállítások &beállítás, VéletlenForrás &véletlen, bool bekapcsolva);
    // A check of the current task.
    void ítélet(const Tény &tény, bool jó, bool első);
    // Reads the earlier days' facts now, if not yet read: for a moment when
    // nobody waits, such as just after the first frame.
    void korábbiakat_betölt();

    // The current task's index, from 0.
    int feladat() const { return m_feladat; }
    // When `tény` is due again, if it is.
    std::optional<int> esedékes(const Tény &tény) const;

private:
    enum class Fajta { húzott, első_ismétlés, második_ismétlés, korábbi };
    struct Esedékes
    {
        int mikor;
        Tény tény;
        bool második;
    };

    std::optional<Esedékes> esedékest_vesz(const Beállítások &beállítás);
    std::optional<Tény> korábbit_vesz(const Beállítások &beállítás);
    void ütemez(int mikor, const Tény &tény, bool második);

    KorábbiForrás m_korábbi_forrás;
    bool m_korábbi_betöltve = false;
    QVector<Tény> m_korábbi;
    int m_utolsó_korábbi = -korábbi_ritkaság;
    QVector<Esedékes> m_esedékes;
    int m_feladat = -1;
    std::optional<Tény> m_jelenlegi;
    Fajta m_fajta = Fajta::húzott;
    bool m_most_hibázott = false;
};
