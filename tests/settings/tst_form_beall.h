// The settings dialog's test. The class lives in its own header because moc
// cannot read the accented names of the headers the test uses.
#pragma once

#include <QObject>

class tst_form_beall : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void terv_data();
    void terv();
    void ablak();
    void tabulator_sorrend();

    void elso_inditas_ures_tarral();
    void engedelyezes();
    void mentes_es_visszatoltes_data();
    void mentes_es_visszatoltes();
    void megsem_ures_tarnal();
    void masik_programnev_alatt();
    void hibas_ertek_data();
    void hibas_ertek();
    void hibas_tar_data();
    void hibas_tar();

    void billentyuk_data();
    void billentyuk();
    void ok_valtoztatas_nelkul();
    void cimsor_bezaras();

private:
    int m_megerositve = 0;
};
