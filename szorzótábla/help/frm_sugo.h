// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: three paragraphs on how to play and how to change the
// settings, and an OK button that closes it.
#pragma once

#include "ablakminta.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

class frm_sugo : public QDialog
{
    Q_OBJECT

public:
    // Creates the window and runs its load: centred, with the main window's
    // colour, icon and caption prefix.
    // `fő` is the look of the main window that opens it.
    explicit frm_sugo(const ablakminta::Minta &fő = ablakminta::tervezett(), QWidget *parent = nullptr);

    static const QString tervezett_cím;           // the designed caption
    static const std::array<QString, 3> szövegek;  // Label1 elements 0..2

    QPushButton *ok_gomb() const { return OKButton; }
    QGroupBox *keret() const { return Frame1; }
    QWidget *panel() const { return Picture1; }
    QLabel *címke(int index) const { return Label1.at(size_t(index)); }

protected:
    // No cancel button: Escape must not close the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *OKButton = nullptr;
    QGroupBox *Frame1 = nullptr;
    QWidget *Picture1 = nullptr;
    std::array<QLabel *, 3> Label1{};
};
