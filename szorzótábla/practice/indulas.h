// Start-up checks shared by the programs' main().
#pragma once

namespace indulas {

// Whether a window can be shown at all: a display, or a platform chosen by hand.
bool van_kijelző();
// Says in one sentence that a display is needed; returns the exit code.
int kijelző_nélkül();

}  // namespace indulas
