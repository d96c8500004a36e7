// SPDX-License-Identifier: GPL-3.0-or-later
// A random source for the tests that draw at random: the program's generator
// from a seed the test names, so a failure comes back on the next run. The
// seed is fixed; ZIMZOM_TESZT_MAG gives another ("ora": one from the clock),
// and it is printed, so such a run can be repeated. A new task does not
// re-seed it: the draws go on.
#pragma once

#include "veletlen.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <random>

class MagVéletlen final : public VéletlenForrás
{
public:
    MagVéletlen() { m_gép.seed(mag()); }
    // A source of its own seed, for a test that compares two runs of the same draws.
    explicit MagVéletlen(std::uint32_t saját) { m_gép.seed(saját); }

    float húz() override
    {
        std::uniform_real_distribution<float> eloszlás(0.0f, 1.0f);
        const float r = eloszlás(m_gép);
        return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
    }

    // The seed of this run, printed at its first use.
    static std::uint32_t mag()
    {
        static const std::uint32_t m = [] {
            const QByteArray név = qgetenv("ZIMZOM_TESZT_MAG");
            bool szám = false;
            std::uint32_t választott = név.isEmpty() ? alapmag : std::uint32_t(név.toULong(&szám));
            if (név == "ora")
                választott = std::uint32_t(QDateTime::currentMSecsSinceEpoch());
            else if (!név.isEmpty() && !szám)
                qFatal("ZIMZOM_TESZT_MAG is neither a number nor \"ora\": %s", név.constData());
            qInfo("random draws from seed %u (ZIMZOM_TESZT_MAG=%u repeats them)", választott, választott);
            return választott;
        }();
        return m;
    }

private:
    static constexpr std::uint32_t alapmag = 20261213;
    std::mt19937 m_gép;
};
