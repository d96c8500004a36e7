// SPDX-License-Identifier: GPL-3.0-or-later
// Hooks of the benchmark builds only; the shipped viewer has none of them.
#pragma once

#include <QString>

class QWidget;

namespace meres {

// The page to open, from LAPNEZO_BENCH_URL.
QString kezdőcím();

// When the window first shows a page title, prints the wall-clock time in
// milliseconds since the epoch ("title_ms <t>"); half a second later the
// memory of the program and of all the processes it started (the web
// engine's), as proportional set sizes summed ("pss_kb <k> processes <n>"),
// then ends the program.
void figyel(QWidget *ablak);

}  // namespace meres
