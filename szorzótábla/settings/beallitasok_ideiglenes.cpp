// TEMPORARY: the fresh-dialog values until the settings dialog lands.
#include "beallitasok.h"

namespace beállítások {
namespace {
std::function<void()> &ok_teendő()
{
    static std::function<void()> t;
    return t;
}
}  // namespace

bool játéktípus(int i) { return i == 0; }
bool szorzótábla(int i) { return i == 1; }
bool művelet(int i) { return i == 0; }
int maximum() { return 10; }
int kiválasztott_tábla() { return 9; }
int válaszok_száma() { return 6; }
bool gratuláció() { return true; }
bool automatikus_kész() { return false; }
void megjelenít() {}
void megerősítéskor(std::function<void()> teendő) { ok_teendő() = std::move(teendő); }

}  // namespace beállítások
