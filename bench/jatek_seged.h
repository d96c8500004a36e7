// SPDX-License-Identifier: GPL-3.0-or-later
// What the in-process benchmarks need to play the main window.
#pragma once

#include "form_szorzotabla.h"
#include "kepdoboz.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace mérés {

// A visible tile with the right answer, or a wrong one.
inline KepDoboz *csempe(const form_szorzotabla &ablak, bool helyes)
{
    const QString válasz = ablak.feladvány().elem(ablak.feladvány().hiányzó);
    for (int i = 0; i < ablak.csempék_száma(); ++i) {
        if ((ablak.csempe(i)->tag() == válasz) == helyes && !ablak.csempe(i)->isHidden())
            return ablak.csempe(i);
    }
    return nullptr;
}

// Runs what is pending, the deletion of the last task's tiles included.
inline void kiürít()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the main window and waits up to ten seconds until it is on the screen.
inline bool megmutat(form_szorzotabla &ablak)
{
    ablak.show();
    const auto határidő = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto látszik = [&] { return ablak.windowHandle() && ablak.windowHandle()->isExposed(); };
    while (!látszik() && std::chrono::steady_clock::now() < határidő)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!látszik())
        std::fprintf(stderr, "the main window was not shown\n");
    return látszik();
}

}  // namespace mérés
