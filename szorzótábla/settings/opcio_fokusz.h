// SPDX-License-Identifier: GPL-3.0-or-later
// Tab enters an option group at its selected option, as desktop users expect:
// the other options of the group are reached with the arrow keys, so Space
// never changes a setting by accident on the way through the dialog.
#pragma once

class QButtonGroup;

void tab_a_kijelöltre(QButtonGroup *csoport);
