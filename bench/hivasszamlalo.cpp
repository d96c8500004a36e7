#include "hivasszamlalo.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

long körutak = 0;
long illesztések = 0;

template<typename F>
F valódi(F &tároló, const char *név)
{
    if (!tároló)
        tároló = reinterpret_cast<F>(dlsym(RTLD_NEXT, név));
    return tároló;
}

}  // namespace

namespace mérés {

long x_körutak()
{
    return körutak;
}

long betű_illesztések()
{
    return illesztések;
}

}  // namespace mérés

// Every reply Qt or Xlib waits for goes through one of these three: the
// generated *_reply functions of libxcb and its extensions jump to the first,
// Xlib uses the second, checked requests the third.
extern "C" {

void *xcb_wait_for_reply(void *kapcsolat, unsigned int sorszám, void **hiba)
{
    static void *(*f)(void *, unsigned int, void **) = nullptr;
    ++körutak;
    return valódi(f, "xcb_wait_for_reply")(kapcsolat, sorszám, hiba);
}

void *xcb_wait_for_reply64(void *kapcsolat, std::uint64_t sorszám, void **hiba)
{
    static void *(*f)(void *, std::uint64_t, void **) = nullptr;
    ++körutak;
    return valódi(f, "xcb_wait_for_reply64")(kapcsolat, sorszám, hiba);
}

void *xcb_request_check(void *kapcsolat, unsigned int sorszám)
{
    static void *(*f)(void *, unsigned int) = nullptr;
    ++körutak;
    return valódi(f, "xcb_request_check")(kapcsolat, sorszám);
}

void *FcFontMatch(void *beállítás, void *minta, void *eredmény)
{
    static void *(*f)(void *, void *, void *) = nullptr;
    ++illesztések;
    return valódi(f, "FcFontMatch")(beállítás, minta, eredmény);
}

}  // extern "C"
