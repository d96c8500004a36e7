// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu's windows, each created when shown and destroyed when closed.
#pragma once

#include "ablakminta.h"

class QDialog;

namespace súgó {

// Each opens its window modally and returns at once; the window's finished
// signal tells when it has closed, and it is deleted after that. `fő` is the
// look of the main window that opens it.
QDialog *súgó_megjelenít(const ablakminta::Minta &fő);  // frm_súgó
QDialog *névjegy_megjelenít();                           // frmAbout

}  // namespace súgó
