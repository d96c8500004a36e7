// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in force: what the game reads and the settings dialog edits.
// The first read loads them (the fresh values, then the store); OK stores
// them and asks for a new task, "Mégsem" reloads them, and a dialog closed
// through its title bar discards them so the next read loads afresh.
#pragma once

#include "beallitas_tar.h"
#include "beallitasok.h"

#include <QObject>

class BeallitasKezelo : public QObject
{
    Q_OBJECT

public:
    explicit BeallitasKezelo(BeállításTár tár, QObject *parent = nullptr);

    // The settings in force, loaded first if need be.
    const Beállítások &érvényes();
    // An edit in the dialog: in force at once. False when the value is not
    // one of the entry's.
    bool módosít(Beállítás melyik, int index);

    // The store's two procedures, all eight entries each time. Loading keeps
    // the current values where the store says nothing (see BeállításSor) and
    // keeps everything when the store cannot be read.
    void beállítás_betölt();
    bool beállítás_ment();  // false when the store could not be written

    // OK: store, then ask for a new task. A store that cannot be written
    // loses nothing: the values stay in force for this run.
    void megerősít();
    // "Mégsem": back to the stored values.
    void mégsem();
    // Closed through the title bar: the edits go, and with them whatever a
    // failed store could not keep; the next read loads afresh.
    void elvet();

    const BeállításTár &tár() const { return m_tár; }
    // The store's entries as the last load read them, so that another reader
    // of the same section need not open the file again; none before a load
    // or when the store could not be read.
    const std::optional<BeállításTár::Bejegyzések> &utolsó_olvasás() const { return m_olvasott; }

signals:
    // Any value changed (a load, an edit); the dialog shows them again.
    void valtozott();
    // After OK, once stored: the main window starts a new task.
    void megerositve();

private:
    void betölt_ha_kell();
    Beállítások tárból(const Beállítások &alap) const;
    void lesz(const Beállítások &új);

    BeállításTár m_tár;
    Beállítások m_érték;
    mutable std::optional<BeállításTár::Bejegyzések> m_olvasott;
    bool m_betöltve = false;
};
