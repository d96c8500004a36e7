// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive technologies see a picture box: a button when it can be
// pressed, static text otherwise, named by what it shows.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace kepdoboz_eleres {

// Registers the picture box's accessibility with Qt; once is enough.
void telepít();

}  // namespace kepdoboz_eleres

// A parent that gathers some of its child widgets under an accessible node of
// its own (the task row under the task sentence) implements this, so those
// children name that node as their parent.
class AkadalymentesCsoport
{
public:
    virtual ~AkadalymentesCsoport() = default;
    // The node that holds `gyerek`, or nullptr when it hangs directly below.
    virtual QAccessibleInterface *csoportja(const QWidget *gyerek) const = 0;
};
