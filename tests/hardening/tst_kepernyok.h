// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's windows on extreme screens. The class lives in its own header
// because moc cannot read the accented names of the headers the test uses.
#pragma once

#include <QObject>

class tst_kepernyok : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void foablak_data();
    void foablak();
    void mellekablakok_data();
    void mellekablakok();
};
