/*
 * Decides from the environment whether a window can be shown and, if it cannot, prints a
 * two-language message to standard error and supplies exit code 2.
 */
#include "indulas.h"

#include <cstdio>
#include <cstdlib>

namespace indulas {
namespace {
bool van(const char *változó)
{
    const char *érték = std::getenv(változó);
    // A variable that is set but empty counts as absent.
    return érték && *érték;
}
}  // namespace

bool van_kijelző()
{
    return van("DISPLAY") || van("WAYLAND_DISPLAY") || van("QT_QPA_PLATFORM");
}

int kijelző_nélkül()
{
    std::fputs("A szorzótábla grafikus program: nincs kijelző (a DISPLAY nincs beállítva), "
               "ezért nem indítható. / The trainer needs a graphical display and none was found.\n",
               stderr);
    return 2;
}

}  // namespace indulas
