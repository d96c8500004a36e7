// The settings in force, as the game reads them: the states of the settings
// dialog's controls at the moment of the call. The first read creates the
// dialog hidden and loads it from the store; a dialog closed through its title
// bar is created and loaded again by the next read.
#pragma once

#include "beallitas_tar.h"

#include <functional>
#include <optional>

class form_beall;

namespace beállítások {

// Option groups: whether option `i` of the group is the selected one.
bool játéktípus(int i);   // Option_jatektip: 0 result missing, 1 operand missing, 2 mixed
bool szorzótábla(int i);  // Option_sztábla: 0 one chosen table, 1 random practice
bool művelet(int i);      // Opt_művelet: 0 multiplication, 1 division, 2 both

int maximum();            // Combo_max: the selected item's text as a number, 3..20
int kiválasztott_tábla(); // Combo_sztabla: the selected item's value, 1..9
int válaszok_száma();     // Combo_válaszlehetőségekszáma: 2..6
bool gratuláció();        // Check_gratula checked
bool automatikus_kész();  // Check_autokész checked

// File > "Beállítások": shows the dialog modally; returns when it is hidden
// or closed.
void megjelenít();

// What the dialog's OK asks of the main window (a new task). The main window
// sets it once; the dialog calls it after saving.
void megerősítéskor(std::function<void()> teendő);

// The dialog that holds the settings in force, created and loaded if need be.
form_beall *párbeszéd();

// Drops the dialog and has the next one use `tár`; nullopt: the user's store
// under the running program's name again.
void tárat_használ(std::optional<BeállításTár> tár);

}  // namespace beállítások
