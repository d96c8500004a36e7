// SPDX-License-Identifier: GPL-3.0-or-later
#include "teny.h"

#include "beallitasok.h"
#include "feladat.h"

QString Tény::szöveg() const
{
    // A multiplication reads as its factors; a division shows the product first: szorzandó 7 and
    // szorzó 8 give "56:8".
    if (szorzás)
        return QString::number(szorzandó) + szorzásjel + QString::number(szorzó);
    return QString::number(szorzandó * szorzó) + QStringLiteral(":") + QString::number(szorzó);
}

bool beállítás_szerint(const Tény &tény, const Beállítások &beállítás)
{
    using Művelet = Beállítások::Művelet;
    const Művelet művelet = beállítás.művelet();
    // With only one operation set, a fact of the other operation is refused.
    if (művelet != Művelet::mindkettő && (művelet == Művelet::szorzás) != tény.szorzás)
        return false;
    // One-table practice takes only the table's multiplier, with multiplicands 1 to 10; otherwise
    // both factors must lie in 1..maximum.
    if (beállítás.egy_tábla())
        return tény.szorzó == beállítás.tábla() && tény.szorzandó >= 1 && tény.szorzandó <= 10;
    const int max = beállítás.maximum();
    return tény.szorzandó >= 1 && tény.szorzandó <= max && tény.szorzó >= 1 && tény.szorzó <= max;
}

namespace {
// The names stand in the order of the Elhelyezés values, so a value's number indexes its name.
const QString módnevek[] = {QStringLiteral("húzás"), QStringLiteral("billentyű"), QStringLiteral("kattintás"),
                            QStringLiteral("akadálymentes")};
}  // namespace

QString elhelyezés_neve(Elhelyezés mód)
{
    return módnevek[int(mód)];
}

Elhelyezés elhelyezés_névből(const QString &név)
{
    for (int i = 0; i < 4; ++i) {
        if (módnevek[i] == név)
            return Elhelyezés(i);
    }
    // An unknown name is read as húzás.
    return Elhelyezés::húzás;
}

void TényTábla::hozzáad(const Válasz &v)
{
    hozzáad(v, v.mikor.toLocalTime().date());
}

void TényTábla::hozzáad(const Válasz &v, const QDate &nap)
{
    // A fact seen for the first time gets a fresh summary here, in state új.
    TényÖsszesítés &ö = m_tények[v.tény];
    ö.utoljára = v.mikor;
    ö.utolsó_jó = v.jó;
    // Only a task's first check counts the task, and it clears the last-task-wrong mark, so a
    // later right task can leave hibás.
    if (v.első) {
        ++ö.kérdezve;
        ö.utolsó_feladat_hibás = false;
    }
    if (!v.jó) {
        ++ö.hibák;
        ö.volt_hiba = true;
        ö.utolsó_feladat_hibás = true;
        // Knowing starts again from this miss.
        ö.első_jó_nap = QDate();
        ö.két_napon = false;
    } else if (v.első) {
        ++ö.elsőre_jó;
        if (!ö.első_jó_nap.isValid())
            ö.első_jó_nap = nap;
        else if (nap != ö.első_jó_nap)
            ö.két_napon = true;
    }
    // A wrong check in the fact's last task wins over everything; then two days of first-try
    // right; otherwise still learning.
    if (ö.utolsó_feladat_hibás)
        ö.állapot = TényÁllapot::hibás;
    else if (ö.két_napon)
        ö.állapot = TényÁllapot::tudott;
    else
        ö.állapot = TényÁllapot::tanulás;
}

QVector<Tény> TényTábla::korábbról_függő(const QDate &ma) const
{
    QVector<Tény> függő;
    for (auto it = m_tények.cbegin(); it != m_tények.cend(); ++it) {
        const TényÖsszesítés &ö = it.value();
        // Only missed or learning facts whose last answer fell on an earlier local day than `ma`.
        if ((ö.állapot == TényÁllapot::hibás || ö.állapot == TényÁllapot::tanulás)
            && ö.utoljára.toLocalTime().date() < ma)
            függő.append(it.key());
    }
    // A fixed order, so the same history brings the same facts back.
    std::sort(függő.begin(), függő.end(), [](const Tény &a, const Tény &b) {
        // Multiplications first, since !szorzás is false for them, then by multiplier, then by
        // multiplicand.
        return std::make_tuple(!a.szorzás, a.szorzó, a.szorzandó) < std::make_tuple(!b.szorzás, b.szorzó, b.szorzandó);
    });
    return függő;
}

QString hányszor(int n)
{
    static const char *const szavak[] = {"egyszer", "kétszer", "háromszor", "négyszer", "ötször",
                                          "hatszor", "hétszer", "nyolcszor", "kilencszer", "tízszer"};
    if (n >= 1 && n <= 10)
        return QString::fromUtf8(szavak[n - 1]);
    // Every count outside 1 to 10, zero and negatives included, uses the numeric form.
    return QStringLiteral("%1 alkalommal").arg(n);
}

QString állapot_neve(TényÁllapot állapot)
{
    switch (állapot) {
    case TényÁllapot::új:
        return QStringLiteral("új");
    case TényÁllapot::hibás:
        return QStringLiteral("hibás");
    case TényÁllapot::tanulás:
        return QStringLiteral("tanulja");
    case TényÁllapot::tudott:
        return QStringLiteral("tudja");
    }
    // A value outside the listed states gives an empty name.
    return {};
}

QString tény_felolvasva(const Tény &tény, const TényÖsszesítés &ö)
{
    // Like szöveg, a division is read from its product: 56 osztva 8.
    QString s = QString::number(tény.szorzás ? tény.szorzandó : tény.szorzandó * tény.szorzó)
        + (tény.szorzás ? QStringLiteral(" szorozva ") : QStringLiteral(" osztva ")) + QString::number(tény.szorzó)
        + QStringLiteral(": ");
    if (ö.állapot == TényÁllapot::új)
        return s + QStringLiteral("még nem volt feladat");
    s += ö.hibák > 0 ? hányszor(ö.hibák) + QStringLiteral(" hibázva") : QStringLiteral("hiba nélkül");
    s += ö.utolsó_jó ? QStringLiteral(", utoljára jó") : QStringLiteral(", utoljára rossz");
    return s + QStringLiteral(", ") + állapot_neve(ö.állapot);
}
