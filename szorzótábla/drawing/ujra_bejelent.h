// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a screen reader about a control it is already on. Qt 6.4 sends a
// changed name or description in a form Orca 43 cannot speak, and Orca reads
// a focus event for the object it already stands on as nothing new. What it
// always reads is the focus arriving at an object it does not know yet.
#pragma once

class QWidget;

namespace akadalymentes {

// Gives `w` a new accessible identity and tells that it has the focus, so a
// screen reader reads its name and description again. Does nothing unless
// `w` has the focus in the active window and assistive technology listens.
void fókuszt_újra_jelez(QWidget *w);

}  // namespace akadalymentes
