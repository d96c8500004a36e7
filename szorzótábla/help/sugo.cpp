// SPDX-License-Identifier: GPL-3.0-or-later
#include "sugo.h"

#include "frm_about.h"
#include "frm_sugo.h"

namespace súgó {
namespace {

// A fresh window each time, without an owner, gone once it is closed.
QDialog *modálisan(QDialog *ablak)
{
    ablak->setAttribute(Qt::WA_DeleteOnClose);
    ablakminta::modálisan_megnyit(ablak);
    return ablak;
}

}  // namespace

QDialog *súgó_megjelenít(const ablakminta::Minta &fő)
{
    return modálisan(new frm_sugo(fő));
}

QDialog *névjegy_megjelenít()
{
    return modálisan(new frmAbout);
}

}  // namespace súgó
