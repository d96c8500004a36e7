// SPDX-License-Identifier: GPL-3.0-or-later
// File > "További beállítások…": the options beside the eight settings, each
// a check box. OK (Enter) stores them at once, "Mégsem" (Escape) drops the
// edits.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class TovábbiBeállítások;

class form_tovabbi : public QDialog
{
    Q_OBJECT

public:
    explicit form_tovabbi(TovábbiBeállítások &opciók, QWidget *parent = nullptr);

    void accept() override;

    QCheckBox *kattintás_jelölő() const { return Check_kattintás; }
    QCheckBox *ismétlés_jelölő() const { return Check_ismétlés; }
    QPushButton *ok_gomb() const { return OKButton; }
    QPushButton *mégsem_gomb() const { return CancelButton; }

private:
    TovábbiBeállítások &m_opciók;
    QCheckBox *Check_kattintás = nullptr;
    QCheckBox *Check_ismétlés = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
};
