// SPDX-License-Identifier: GPL-3.0-or-later
// The store's test. The class lives in its own header because moc cannot
// read the accented names of the store's header.
#pragma once

#include <QObject>

class tst_beallitas_tar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void futo_program_neve_alatt();
    void a_nev_minden_elereskor_friss();
    void mentes_megtartja_a_tobbi_bejegyzest();
    void mindig_a_mostani_fajl();
    void mentesi_masolat_data();
    void mentesi_masolat();
};
