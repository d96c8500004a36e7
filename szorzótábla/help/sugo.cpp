// SPDX-License-Identifier: GPL-3.0-or-later
#include "sugo.h"

#include "frm_about.h"
#include "frm_sugo.h"

namespace súgó {
namespace {

// A fresh window each time, without an owner, gone once it is closed.
void modálisan(QDialog *ablak)
{
    ablak->setAttribute(Qt::WA_DeleteOnClose);
    ablak->exec();
}

}  // namespace

void súgó_megjelenít()
{
    modálisan(new frm_sugo);
}

void névjegy_megjelenít()
{
    modálisan(new frmAbout);
}

}  // namespace súgó
