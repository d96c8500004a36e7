// TEMPORARY: until the congratulation window lands.
#include "frm_uzenet.h"

namespace gratuláció {
void beállít(QWidget *, bool, VéletlenForrás &) {}
}  // namespace gratuláció
