// What the in-process benchmarks need to play the main window.
#pragma once

#include "form_szorzotabla.h"
#include "kepdoboz.h"

#include <QCoreApplication>
#include <QEvent>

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

}  // namespace mérés
