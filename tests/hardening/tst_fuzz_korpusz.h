// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzz corpus of the settings (the seeds and every input the
// fuzzer once broke a rule with) in the normal build.
#pragma once

#include <QObject>

class tst_fuzz_korpusz : public QObject
{
    Q_OBJECT

private slots:
    void visszajatszas_data();
    void visszajatszas();
};
