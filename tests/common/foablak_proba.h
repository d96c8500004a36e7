// SPDX-License-Identifier: GPL-3.0-or-later
// A main window wired to a clock, a beep and an exit that the test controls,
// playing with settings of its own on the test's store, with short ways to
// the gap and the tiles.
#pragma once

#include "beallitas_kezelo.h"
#include "form_szorzotabla.h"
#include "kepdoboz.h"

// What the window hands out, complete for the tests that use it.
#include <QDateTime>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

struct FőablakPróba
{
    QDateTime most = QDateTime(QDate(2026, 12, 12), QTime(9, 0));
    int sípolások = 0;
    int kilépések = 0;
    BeallitasKezelo beállítások{BeállításTár()};
    std::unique_ptr<form_szorzotabla> ablak;

    // `előtte` sets the settings before the window (and its first task) is made.
    explicit FőablakPróba(const std::function<void(BeallitasKezelo &)> &előtte = {});
    ~FőablakPróba();

    int rés() const;
    KepDoboz *rés_doboz() const;
    // The tile that carries the answer, or the first wrong one when `helyes` is false.
    KepDoboz *csempe(bool helyes) const;
    int rejtett_csempék() const;
};
