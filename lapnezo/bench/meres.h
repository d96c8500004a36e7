// Hooks of the benchmark builds only; the shipped viewer has none of them.
#pragma once

#include <QString>

class QWidget;

namespace meres {

// The page to open, from LAPNEZO_BENCH_URL.
QString kezdőcím();

// When the window first shows a page title, prints the wall-clock time in
// milliseconds since the epoch and ends the program.
void figyel(QWidget *ablak);

}  // namespace meres
