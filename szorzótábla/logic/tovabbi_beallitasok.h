// SPDX-License-Identifier: GPL-3.0-or-later
// The options beside the eight settings, each on or off, in the same file
// and section: placing a tile by a click ("kattintas") and bringing missed
// tasks back ("ismetles"). "1" is on; "0", no entry or anything else is off.
// Read at the first question, so start-up does not open the file for them;
// written at once by the options window.
#pragma once

#include "beallitas_tar.h"

#include <optional>

class TovábbiBeállítások
{
public:
    inline static const QString kattintás_kulcs = QStringLiteral("kattintas");
    inline static const QString ismétlés_kulcs = QStringLiteral("ismetles");

    explicit TovábbiBeállítások(BeállításTár tár);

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
    mutable std::optional<Értékek> m_értékek;
};
