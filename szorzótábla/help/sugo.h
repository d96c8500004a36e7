// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu's windows, each created when shown and destroyed when closed.
#pragma once

namespace súgó {

void súgó_megjelenít();    // frm_súgó, modal
void névjegy_megjelenít(); // frmAbout, modal

}  // namespace súgó
