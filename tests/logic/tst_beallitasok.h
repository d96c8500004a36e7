// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' test. The class lives in its own header because moc cannot
// read the accented names of the settings headers.
#pragma once

#include <QObject>

class tst_beallitasok : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void elso_inditas_ures_tarral();
    void mentes_es_visszatoltes_data();
    void mentes_es_visszatoltes();
    void ok_valtoztatas_nelkul();
    void megsem_data();
    void megsem();
    void cimsor_bezaras_elveti_a_szerkesztest();
    void masik_programnev_alatt();
    void hibas_ertek_data();
    void hibas_ertek();
    void hibas_tar_data();
    void hibas_tar();
};
