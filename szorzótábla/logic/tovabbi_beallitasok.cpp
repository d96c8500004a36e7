// SPDX-License-Identifier: GPL-3.0-or-later
#include "tovabbi_beallitasok.h"

namespace {

// Turns a switch into the text the store keeps: "1" for on, "0" for off.
QString kapcsoló(bool be)
{
    return be ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

TovábbiBeállítások::TovábbiBeállítások(BeállításTár tár, Olvasott olvasott)
    : m_tár(std::move(tár))
    , m_olvasott(std::move(olvasott))
{
}

const TovábbiBeállítások::Értékek &TovábbiBeállítások::értékek() const
{
    // The store is read only on the first call, and the result is cached in the mutable m_értékek;
    // later reads, and ment, use the cache.
    if (!m_értékek) {
        // An unreadable store reads as nothing stored: both off.
        std::optional<BeállításTár::Bejegyzések> olvasott = m_olvasott ? m_olvasott() : std::nullopt;
        // The store is opened here only when no reader was given or the reader returned nothing.
        if (!olvasott)
            olvasott = m_tár.beolvas();
        const BeállításTár::Bejegyzések b = olvasott.value_or(BeállításTár::Bejegyzések());
        m_értékek = Értékek{tárolt_vagy(b, kattintás_kulcs, 0, 1) == 1, tárolt_vagy(b, ismétlés_kulcs, 0, 1) == 1};
    }
    return *m_értékek;
}

bool TovábbiBeállítások::kattintás() const
{
    return értékek().kattintás;
}

bool TovábbiBeállítások::ismétlés() const
{
    return értékek().ismétlés;
}

bool TovábbiBeállítások::ment(bool kattintás, bool ismétlés)
{
    // The cache is updated before the write, so the new values hold for this run even if saving
    // fails.
    m_értékek = Értékek{kattintás, ismétlés};
    return m_tár.ment({{kattintás_kulcs, kapcsoló(kattintás)}, {ismétlés_kulcs, kapcsoló(ismétlés)}});
}
