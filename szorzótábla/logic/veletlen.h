// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one uniform random source: values in [0, 1), re-seeded from
// the clock at every new task. Game logic takes it by reference so tests can
// hand in scripted draws.
#pragma once

#include <random>

class VéletlenForrás
{
public:
    virtual ~VéletlenForrás() = default;
    // A draw r with 0 <= r < 1.
    virtual float húz() = 0;
    // Re-seeds from the clock; sources that replay a script ignore it.
    virtual void újravet() {}
};

// A whole number in 0 ... m-1: the floor of a draw times m.
int véletlen_egész(VéletlenForrás &forrás, int m);

class ÓraVéletlen final : public VéletlenForrás
{
public:
    ÓraVéletlen();
    float húz() override;
    void újravet() override;

private:
    std::mt19937 m_gép;
};
