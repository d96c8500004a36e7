// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's test. The class lives in its own header because moc
// cannot read the accented names of the headers the test uses.
#pragma once

#include <QObject>

class tst_form_beall : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void terv_data();
    void terv();
    void ablak();
    void tabulator_sorrend();

    void elso_inditas_ures_tarral();
    void engedelyezes();
    void tukrozes();
    void billentyuk_data();
    void billentyuk();
    void cimsor_bezaras();
    void nem_tiszta_fajl_data();
    void nem_tiszta_fajl();
};
