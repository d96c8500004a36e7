// SPDX-License-Identifier: GPL-3.0-or-later
// Faults around the whole program: a damaged or blocked settings store and a
// page viewer that is missing, broken or started many times. The class lives
// in its own header because moc cannot read the accented names of the headers
// the test uses.
#pragma once

#include <QObject>

class tst_hibak : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serult_tar_data();
    void serult_tar();
    void lapnezo_nem_indithato_data();
    void lapnezo_nem_indithato();
    void lapnezo_huszszor();
};
