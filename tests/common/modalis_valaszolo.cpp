// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalis_valaszolo.h"

#include <QApplication>

namespace {
constexpr int lépésköz_ms = 10;
// 200 steps of 10 ms make the two seconds a window may stay up after its answer.
constexpr int türelem_lépés = 200;  // two seconds
}  // namespace

ModálisVálaszoló::ModálisVálaszoló()
    : ModálisVálaszoló([](QWidget *ablak) { ablak->close(); })
{
}

ModálisVálaszoló::ModálisVálaszoló(Válasz válasz, bool csak_az_első)
    : m_válasz(std::move(válasz)), m_csak_az_első(csak_az_első)
{
    connect(&m_óra, &QTimer::timeout, this, [this] { lép(); });
    m_óra.start(lépésköz_ms);
}

void ModálisVálaszoló::lép()
{
    QWidget *ablak = QApplication::activeModalWidget();
    // A hidden modal widget counts as no window at all.
    if (ablak && !ablak->isVisible())
        ablak = nullptr;
    // If the same answered window is still up, the wait is counted. Past 200 steps it is hidden
    // and reported as stuck, so the next step sees it as new.
    if (m_nyitva && ablak == m_nyitva) {
        if (++m_várt > türelem_lépés) {
            m_beragadt = true;
            ablak->hide();
            m_nyitva = nullptr;
        }
        return;
    }
    // Any other window, or none, resets the wait. A window hidden and shown again is therefore
    // answered anew.
    m_nyitva = nullptr;
    m_várt = 0;
    if (!ablak || (m_csak_az_első && látott() > 0))
        return;
    m_nyitva = ablak;
    m_utolsó = ablak;
    // The caption is recorded before the answer runs. That makes `látott()` count this window, so
    // with `csak_az_első` no later window is answered.
    m_feliratok.append(ablak->windowTitle());
    m_válasz(ablak);
}
