// SPDX-License-Identifier: GPL-3.0-or-later
#include "hivasszamlalo.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long körutak = 0;
long illesztések = 0;
long ini_nyitások = 0;

bool beállítás_fájl(const char *út)
{
    static const char *mappa = std::getenv("XDG_CONFIG_HOME");
    const size_t n = út ? std::strlen(út) : 0;
    return mappa && *mappa && n > 4 && std::strncmp(út, mappa, std::strlen(mappa)) == 0
        && std::strcmp(út + n - 4, ".ini") == 0;
}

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

long ini_megnyitások()
{
    return ini_nyitások;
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

// Qt opens files through this one.
int open64(const char *út, int jelzők, ...)
{
    static int (*f)(const char *, int, ...) = nullptr;
    mode_t mód = 0;
    if (jelzők & (O_CREAT | O_TMPFILE)) {
        va_list v;
        va_start(v, jelzők);
        mód = mode_t(va_arg(v, int));
        va_end(v);
    }
    if (beállítás_fájl(út))
        ++ini_nyitások;
    return valódi(f, "open64")(út, jelzők, mód);
}

void *FcFontMatch(void *beállítás, void *minta, void *eredmény)
{
    static void *(*f)(void *, void *, void *) = nullptr;
    ++illesztések;
    return valódi(f, "FcFontMatch")(beállítás, minta, eredmény);
}

}  // extern "C"
