// TEMPORARY: until the help and About windows land.
#include "sugo.h"

namespace súgó {
void súgó_megjelenít() {}
void névjegy_megjelenít() {}
}  // namespace súgó
