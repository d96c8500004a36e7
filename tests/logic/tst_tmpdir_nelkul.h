// SPDX-License-Identifier: GPL-3.0-or-later
// The store without a usable temp folder. The class lives in its own header
// because moc cannot read the accented names of the settings headers.
#pragma once

#include <QObject>

class tst_tmpdir_nelkul : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tarolt_ertekek_es_ok_data();
    void tarolt_ertekek_es_ok();
};
