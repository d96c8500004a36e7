// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_tovabbi.h"

#include "ablakminta.h"

#include "global.h"
#include "tovabbi_beallitasok.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

// The flags leave a title bar with only a close button, without minimise or maximise, and ask for
// a fixed-size frame. The layout's fixed size constraint below keeps it from being resized.
form_tovabbi::form_tovabbi(TovábbiBeállítások &opciók, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_opciók(opciók)
{
    setObjectName(QStringLiteral("form_további"));
    setWindowTitle(QStringLiteral("További beállítások"));
    setModal(true);

    Check_kattintás = new QCheckBox(QStringLiteral("Elem elhelyezése kattintással is (húzás nélkül)"), this);
    Check_kattintás->setObjectName(QStringLiteral("Check_kattintás"));
    // Each box starts from the option in force. "Mégsem" only hides the dialog through QDialog's
    // own reject, so unstored edits are dropped and the next opening shows the stored values
    // again.
    Check_kattintás->setChecked(m_opciók.kattintás());
    Check_ismétlés = new QCheckBox(QStringLiteral("A hibázott feladatok visszatérnek"), this);
    Check_ismétlés->setObjectName(QStringLiteral("Check_ismétlés"));
    Check_ismétlés->setChecked(m_opciók.ismétlés());

    auto *gombok = new QDialogButtonBox(this);
    OKButton = gombok->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = gombok->addButton(QStringLiteral("Mégsem"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // The roles route OK to accept, which stores, and "Mégsem" to reject. Escape also reaches
    // reject through QDialog, and Enter triggers OK as the default button.
    connect(gombok, &QDialogButtonBox::accepted, this, &form_tovabbi::accept);
    connect(gombok, &QDialogButtonBox::rejected, this, &form_tovabbi::reject);

    auto *elrendezés = new QVBoxLayout(this);
    elrendezés->addWidget(Check_kattintás);
    elrendezés->addWidget(Check_ismétlés);
    elrendezés->addSpacing(fontMetrics().height());
    elrendezés->addWidget(gombok);
    elrendezés->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes from the two boxes to OK, then "Mégsem", which is the order they appear in.
    setTabOrder(Check_kattintás, Check_ismétlés);
    setTabOrder(Check_ismétlés, OKButton);
    setTabOrder(OKButton, CancelButton);
    Check_kattintás->setFocus();

    // The caption, colour and icon of the program's other windows, centred.
    adjustSize();
    // The look is read from the top-level window of the parent, so a parent deep inside the main
    // window still gives the main window's look. Without a parent the designed look is used.
    global::ablak_igazít(this, false, parent ? ablakminta::ablaké(parent->window()) : ablakminta::tervezett());
}

void form_tovabbi::accept()
{
    // Both options are stored in one call before QDialog::accept, so they are saved by the time
    // the dialog hides and reports Accepted.
    m_opciók.ment(Check_kattintás->isChecked(), Check_ismétlés->isChecked());
    QDialog::accept();
}
