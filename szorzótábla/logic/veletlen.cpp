// SPDX-License-Identifier: GPL-3.0-or-later
#include "veletlen.h"

#include <chrono>
#include <cmath>

int véletlen_egész(VéletlenForrás &forrás, int m)
{
    if (m <= 0)
        return 0;
    const int i = int(std::floor(double(forrás.húz()) * m));
    // A source that breaks its promise must still not index past the end.
    return i < 0 ? 0 : (i >= m ? m - 1 : i);
}

ÓraVéletlen::ÓraVéletlen()
{
    újravet();
}

float ÓraVéletlen::húz()
{
    // libstdc++'s float distribution can round up to exactly 1.
    std::uniform_real_distribution<float> eloszlás(0.0f, 1.0f);
    float r = eloszlás(m_gép);
    if (r >= 1.0f)
        r = std::nextafter(1.0f, 0.0f);
    return r;
}

void ÓraVéletlen::újravet()
{
    const auto most = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq mag{std::uint32_t(most), std::uint32_t(std::uint64_t(most) >> 32)};
    m_gép.seed(mag);
}
