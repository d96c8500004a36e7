// SPDX-License-Identifier: GPL-3.0-or-later
#include "beallitasok.h"

namespace {

// The numbers from első to utolsó inclusive, in order, and empty when utolsó < első. For example,
// számok(3, 20) gives 18 numbers, so index 7 of the maximum list means 10.
QVector<int> számok(int első, int utolsó)
{
    QVector<int> l;
    for (int i = első; i <= utolsó; ++i)
        l << i;
    return l;
}

// A list's items: the numbers as the dialog shows them.
QStringList feliratok(const QVector<int> &számok)
{
    QStringList l;
    for (const int szám : számok)
        l << QString::number(szám);
    return l;
}

}  // namespace

// beállítás_sor indexes this table by enum value, so each row must sit at the position of its own
// melyik. For a list, the captions and the numbers come from the same range, so a caption and its
// meaning share an index.
const std::array<BeállításSor, beállítások_száma> &beállítás_tábla()
{
    using B = Beállítás;
    using F = BeállításSor::Fajta;
    static const std::array<BeállításSor, beállítások_száma> tábla = {{
        {B::játéktípus, QStringLiteral("tip"), QStringLiteral("Option_jatektip"), F::opciók,
         {QStringLiteral("Az eredmény hiányzik"), QStringLiteral("Tag hiányzik"), QStringLiteral("Vegyes")}, {}, 0},
        {B::gyakorlás, QStringLiteral("optsztabla"), QStringLiteral("Option_sztábla"), F::opciók,
         {QStringLiteral("Egy szorzótábla gyakorlása"), QStringLiteral("Véletlenszerű gyakorlás")}, {}, 1},
        {B::művelet, QStringLiteral("optmuv"), QStringLiteral("Opt_művelet"), F::opciók,
         {QStringLiteral("Szorzás"), QStringLiteral("Osztás"), QStringLiteral("Mindkét művelet")}, {}, 0},
        {B::tábla, QStringLiteral("kivalsztabla"), QStringLiteral("Combo_sztabla"), F::lista,
         feliratok(számok(1, 9)), számok(1, 9), 8},
        {B::maximum, QStringLiteral("max"), QStringLiteral("Combo_max"), F::lista,
         feliratok(számok(3, 20)), számok(3, 20), 7},
        {B::válaszszám, QStringLiteral("valaszszam"), QStringLiteral("Combo_válaszlehetőségekszáma"), F::lista,
         feliratok(számok(2, 6)), számok(2, 6), 4},
        {B::gratuláció, QStringLiteral("gratula"), QStringLiteral("Check_gratula"), F::jelölő, {}, {}, 1},
        {B::autokész, QStringLiteral("autokesz"), QStringLiteral("Check_autokész"), F::jelölő, {}, {}, 0},
    }};
    return tábla;
}

const BeállításSor &beállítás_sor(Beállítás melyik)
{
    return beállítás_tábla()[size_t(melyik)];
}

Beállítások::Beállítások()
{
    // Each index starts at its row's friss, so a default-made value equals a fresh dialog. For
    // example, tábla index 8 gives tábla() = 9, maximum index 7 gives 10, and válaszszám index 4
    // gives 6.
    for (const BeállításSor &sor : beállítás_tábla())
        m_index[size_t(sor.melyik)] = sor.friss;
}

bool Beállítások::index_beállít(Beállítás melyik, int index)
{
    // legnagyobb is 1 for a check box and the last index otherwise; for maximum that is 0..17.
    if (index < 0 || index > beállítás_sor(melyik).legnagyobb())
        return false;
    m_index[size_t(melyik)] = index;
    return true;
}

int Beállítások::szám(Beállítás melyik) const
{
    // QVector::value gives 0 for an index outside the list and for rows with no számok, that is,
    // option groups and check boxes.
    return beállítás_sor(melyik).számok.value(index(melyik));
}

Beállítások Beállítások::betöltve(const BeállításTár::Bejegyzések &bejegyzések, const Beállítások &jelenlegi)
{
    Beállítások b = jelenlegi;
    for (const BeállításSor &sor : beállítás_tábla()) {
        // An option group falls back to its friss, and a list or check box to its current index.
        // If "max" is missing while maximum holds index 5, it stays 5; if "tip" is unusable, it
        // goes to 0 whatever it holds.
        const qint16 tartalék = qint16(sor.tartalék(jelenlegi.index(sor.melyik)));
        // tárolt_vagy returns either a value in 0..legnagyobb or the fallback, so index_beállít
        // accepts it and its result goes unchecked.
        b.index_beállít(sor.melyik, tárolt_vagy(bejegyzések, sor.kulcs, tartalék, qint16(sor.legnagyobb())));
    }
    return b;
}

QVector<std::pair<QString, QString>> Beállítások::mentéshez() const
{
    QVector<std::pair<QString, QString>> bejegyzések;
    // Indices are written, not the numbers they mean: a maximum of 10 is stored as "7". Entries
    // follow the table's order.
    for (const BeállításSor &sor : beállítás_tábla())
        bejegyzések.append({sor.kulcs, QString::number(index(sor.melyik))});
    return bejegyzések;
}
