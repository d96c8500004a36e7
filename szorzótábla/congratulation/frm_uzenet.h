// The congratulation window: a winner picture, one of ten praises picked at
// random and an "Ok" button; it closes itself after 1.5 s when asked to.
#pragma once

#include <QDialog>

class VéletlenForrás;

namespace gratuláció {

// Creates a fresh window, takes `hívó`'s caption, picks a message with
// `véletlen`, shows it modally and returns once it has closed.
void beállít(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen);

}  // namespace gratuláció
