// SPDX-License-Identifier: GPL-3.0-or-later
// The "Haladás" window: the facts of the settings in force as a grid for
// multiplication and for division, each cell's state by colour and by a mark
// (so it reads on a black-and-white printout and for colour-blind eyes),
// today's and all-time counts, the facts missed most often, and the history
// saved as CSV, printed or cleared.
#pragma once

#include "beallitasok.h"
#include "valasz_naplo.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QLabel;
class QPrinter;
class QTableWidget;
class QTabWidget;

class frm_haladas : public QDialog
{
    Q_OBJECT

public:
    // Where a file is saved, or whether to go on: the dialogs a test answers.
    struct Kérdések
    {
        std::function<QString(QWidget *)> csv_fájl;  // empty: cancelled
        std::function<bool(QWidget *)> törlés_megerősítve;
        std::function<bool(QWidget *, QPrinter &)> nyomtató;  // false: cancelled
    };
    static Kérdések valódi_kérdések();

    frm_haladas(ValaszNaplo &napló, const Beállítások &beállítás, const QDateTime &most,
                QWidget *parent = nullptr);
    frm_haladas(ValaszNaplo &napló, const Beállítások &beállítás, const QDateTime &most, Kérdések kérdések,
                QWidget *parent = nullptr);

    // The buttons' actions.
    bool csv_be_ment();
    bool nyomtat();
    bool naplót_töröl();

    QTableWidget *rács(bool szorzás) const { return szorzás ? m_szorzás : m_osztás; }
    QLabel *számok() const { return m_számok; }
    QLabel *legtöbb_hiba() const { return m_legtöbb_hiba; }
    // The map as HTML, as it is printed.
    QString html() const;

private:
    void frissít();
    void rácsot_tölt(QTableWidget *rács, bool szorzás);
    QTableWidget *új_rács(const QString &név);

    ValaszNaplo &m_napló;
    Beállítások m_beállítás;
    QDate m_ma;
    Kérdések m_kérdések;
    NaplóKép m_kép;
    QTabWidget *m_lapok = nullptr;
    QTableWidget *m_szorzás = nullptr;
    QTableWidget *m_osztás = nullptr;
    QLabel *m_számok = nullptr;
    QLabel *m_legtöbb_hiba = nullptr;
};
