// SPDX-License-Identifier: GPL-3.0-or-later
// The options beside the eight settings, each on or off, in the same file
// and section: placing a tile by a click ("kattintas") and bringing missed
// tasks back ("ismetles"). "1" is on; "0", no entry or anything else is off.
// Read at the first question, so start-up does not open the file for them;
// written at once by the options window.
#pragma once

#include "beallitas_tar.h"

#include <functional>
#include <optional>

class TovábbiBeállítások
{
public:
    inline static const QString kattintás_kulcs = QStringLiteral("kattintas");
    inline static const QString ismétlés_kulcs = QStringLiteral("ismetles");

    // The entries already read from the same store, if any.
    using Olvasott = std::function<std::optional<BeállításTár::Bejegyzések>()>;

    // `olvasott`, when given, is asked first: the settings' own load has
    // usually read the file already, and it is not opened again for these.
    explicit TovábbiBeállítások(BeállításTár tár, Olvasott olvasott = {});

    // A press and release on a tile without moving places it, as a drop does.
    bool kattintás() const;
    // A task answered wrong comes back later.
    bool ismétlés() const;

    // Both at once, as the options window confirms them. False when the
    // store could not be written; the values hold for this run all the same.
    bool ment(bool kattintás, bool ismétlés);

private:
    struct Értékek
    {
        bool kattintás = false;
        bool ismétlés = false;
    };
    const Értékek &értékek() const;

    BeállításTár m_tár;
    Olvasott m_olvasott;
    mutable std::optional<Értékek> m_értékek;
};
