// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that replays the draws a test scripts, so every branch of
// the generator can be reached on purpose.
#pragma once

#include "veletlen.h"

#include <QTest>
#include <QVector>

class SzkriptVéletlen final : public VéletlenForrás
{
public:
    explicit SzkriptVéletlen(QVector<float> húzások) : m_húzások(std::move(húzások)) {}

    float húz() override
    {
        if (m_következő >= m_húzások.size()) {
            QTest::qFail("the script ran out of draws", __FILE__, __LINE__);
            return 0.0f;
        }
        return m_húzások[m_következő++];
    }
    int felhasznált() const { return m_következő; }

private:
    QVector<float> m_húzások;
    int m_következő = 0;
};
