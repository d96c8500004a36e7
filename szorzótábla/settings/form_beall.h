// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: its controls show the settings in force and every
// change in them is a change of those settings.
#pragma once

#include "ablakminta.h"
#include "beallitasok.h"

#include <QDialog>

#include <array>

class BeallitasKezelo;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class form_beall : public QDialog
{
    Q_OBJECT

public:
    // Creates the dialog hidden and runs its load: placement and colours,
    // then the settings in force (read, and so loaded, if not yet).
    // `fő` is the look of the main window that opens it.
    explicit form_beall(BeallitasKezelo &beállítások, const ablakminta::Minta &fő = ablakminta::tervezett(),
                        QWidget *parent = nullptr);

    // OK (or Enter): store, let the main window start a new task, hide.
    void accept() override;
    // "Mégsem" (or Escape): back to the stored values, hide.
    void reject() override;

    // Closed through its title bar: on its way to being destroyed, its edits
    // discarded.
    bool megszűnik() const { return m_megszűnik; }

    // The controls, as the game and the tests read them.
    QButtonGroup *játéktípus() const { return m_jatektip; }  // Option_jatektip
    QButtonGroup *szorzótábla() const { return m_sztabla; }  // Option_sztábla
    QButtonGroup *művelet() const { return m_muvelet; }      // Opt_művelet
    QComboBox *tábla_lista() const { return Combo_sztabla; }
    QComboBox *maximum_lista() const { return Combo_max; }
    QComboBox *válaszszám_lista() const { return Combo_válaszlehetőségekszáma; }
    QCheckBox *gratuláció_jelölő() const { return Check_gratula; }
    QCheckBox *autokész_jelölő() const { return Check_autokész; }
    QLabel *tábla_címke() const { return Label1; }
    QLabel *maximum_címke() const { return Label2; }
    QPushButton *ok_gomb() const { return OKButton; }
    QPushButton *mégsem_gomb() const { return CancelButton; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void vezérlőket_létrehoz();
    void szerkesztést_köt();
    void mutat();
    void engedélyez();
    void módosít(Beállítás melyik, int index);

    BeallitasKezelo &m_beállítások;
    bool m_megszűnik = false;
    bool m_mutat = false;  // the controls are being set from the settings

    QGroupBox *frame_szorzó = nullptr;
    std::array<QRadioButton *, 2> Option_sztábla{};
    QLabel *Label1 = nullptr;
    QComboBox *Combo_sztabla = nullptr;
    QComboBox *Combo_max = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QGroupBox *frame_játéktípus = nullptr;
    std::array<QRadioButton *, 3> Option_jatektip{};
    QGroupBox *Frame2 = nullptr;
    std::array<QRadioButton *, 3> Opt_művelet{};
    QGroupBox *Frame1 = nullptr;
    QCheckBox *Check_gratula = nullptr;
    QComboBox *Combo_válaszlehetőségekszáma = nullptr;
    QLabel *Label3 = nullptr;
    QCheckBox *Check_autokész = nullptr;

    QButtonGroup *m_sztabla = nullptr;
    QButtonGroup *m_jatektip = nullptr;
    QButtonGroup *m_muvelet = nullptr;
};
