// SPDX-License-Identifier: GPL-3.0-or-later
// Facts and what the answer history says of them. A fact is an operation with
// its two factors: 56:8 is the division fact of 7 and 8, and 7·8 and 8·7 are
// two facts. A fact's state is always worked out from the answers, never kept
// beside them, so histories merged from several computers agree.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

class Beállítások;

struct Tény
{
    bool szorzás = true;  // false: the inverse division
    int szorzandó = 0;
    int szorzó = 0;

    bool operator==(const Tény &más) const
    {
        return szorzás == más.szorzás && szorzandó == más.szorzandó && szorzó == más.szorzó;
    }
    bool operator!=(const Tény &más) const { return !(*this == más); }
    // "7·8" or "56:8".
    QString szöveg() const;
};

inline size_t qHash(const Tény &t, size_t seed = 0)
{
    return ::qHash((t.szorzás ? 0x10000 : 0) | (t.szorzandó << 8) | t.szorzó, seed);
}

// Whether the settings in force could ask this fact: its operation, and its
// table (one-table practice) or range (random practice).
bool beállítás_szerint(const Tény &tény, const Beállítások &beállítás);

// How a tile reached the gap.
enum class Elhelyezés { húzás, billentyű, kattintás, akadálymentes };
QString elhelyezés_neve(Elhelyezés mód);
Elhelyezés elhelyezés_névből(const QString &név);

// One judged answer: one row of the history.
struct Válasz
{
    QDateTime mikor;  // UTC
    Tény tény;
    int hiányzó = 4;       // the hidden element: 0, 2 or 4
    int adott = 0;         // the number in the gap
    bool jó = false;
    bool első = true;      // the task's first check
    double másodperc = 0;  // since the task appeared
    Elhelyezés mód = Elhelyezés::húzás;
};

enum class TényÁllapot { új, hibás, tanulás, tudott };

// What the history says of one fact.
struct TényÖsszesítés
{
    int kérdezve = 0;     // tasks of this fact
    int elsőre_jó = 0;    // tasks right at the first check
    int hibák = 0;        // wrong checks
    QDateTime utoljára;   // the last answer, UTC
    bool utolsó_jó = false;
    TényÁllapot állapot = TényÁllapot::új;

    // Since the last miss: whether one came at all, whether the fact's last
    // task had a wrong check, and the days with a first-try right answer
    // (two are enough to know it).
    bool volt_hiba = false;
    bool utolsó_feladat_hibás = false;
    QDate első_jó_nap;
    bool két_napon = false;
};

// The facts' states from the answers, fed in time order.
class TényTábla
{
public:
    void hozzáad(const Válasz &v);
    // As hozzáad, with the answer's local day already known (the history
    // reads it along with the row).
    void hozzáad(const Válasz &v, const QDate &nap);

    TényÖsszesítés összesítés(const Tény &tény) const { return m_tények.value(tény); }
    TényÁllapot állapot(const Tény &tény) const { return m_tények.value(tény).állapot; }
    const QHash<Tény, TényÖsszesítés> &tények() const { return m_tények; }

    // Missed or still learning, last asked before `ma`: what a new day
    // brings back first.
    QVector<Tény> korábbról_függő(const QDate &ma) const;

private:
    QHash<Tény, TényÖsszesítés> m_tények;
};

// "7 szorozva 8: kétszer hibázva, utoljára jó": a fact and its history as a
// screen reader says it.
QString tény_felolvasva(const Tény &tény, const TényÖsszesítés &ö);
// "egyszer", "kétszer", ... "tízszer", then "11 alkalommal".
QString hányszor(int n);
QString állapot_neve(TényÁllapot állapot);

// Tasks, first-try right answers and mistakes over a stretch of the history.
struct Számok
{
    int feladatok = 0;
    int elsőre_jó = 0;
    int hibák = 0;

    void hozzáad(const Válasz &v)
    {
        feladatok += v.első ? 1 : 0;
        elsőre_jó += v.első && v.jó ? 1 : 0;
        hibák += v.jó ? 0 : 1;
    }
};
