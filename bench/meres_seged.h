// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the in-process benchmarks: distributions of
// timings, the process's own memory figures and a private settings folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace mérés {

using óra = std::chrono::steady_clock;

inline double ms(óra::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Eloszlás
{
    size_t n = 0;
    double medián = 0, p90 = 0, p99 = 0, legnagyobb = 0;
};

inline double hányados(std::vector<double> &rendezett, double q)
{
    // Nearest rank: the value below which a share q of the runs lies.
    const size_t i = size_t(std::max(0.0, std::ceil(q * double(rendezett.size())) - 1));
    return rendezett[std::min(i, rendezett.size() - 1)];
}

inline Eloszlás eloszlás(std::vector<double> minták)
{
    Eloszlás e;
    if (minták.empty())
        return e;
    std::sort(minták.begin(), minták.end());
    e.n = minták.size();
    const size_t k = minták.size() / 2;
    e.medián = minták.size() % 2 ? minták[k] : (minták[k - 1] + minták[k]) / 2;
    e.p90 = hányados(minták, 0.90);
    e.p99 = hányados(minták, 0.99);
    e.legnagyobb = minták.back();
    return e;
}

// Thread CPU time: what the step cost this thread, whatever else the machine
// was doing meanwhile.
inline double szál_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// `szöveg` padded to `szélesség` characters (printf counts bytes).
inline QByteArray oszlop(const QString &szöveg, int szélesség)
{
    return szöveg.leftJustified(szélesség).toUtf8();
}

// A field of /proc/self/status in KiB (VmRSS, VmHWM), -1 when missing.
inline long státusz_kb(const char *kulcs)
{
    std::ifstream f("/proc/self/status");
    std::string sor;
    const std::string előtag = std::string(kulcs) + ":";
    while (std::getline(f, sor)) {
        if (sor.rfind(előtag, 0) == 0)
            return std::strtol(sor.c_str() + előtag.size(), nullptr, 10);
    }
    return -1;
}

// The benchmarks press OK in the settings dialog, which saves, and answer
// tasks, which the answer history records: they do both in a folder of their
// own, never in the user's settings or history. Call before the application
// object exists.
inline QTemporaryDir &saját_beállítások()
{
    static QTemporaryDir mappa;
    if (!mappa.isValid()) {
        std::fprintf(stderr, "no temporary folder for the settings\n");
        std::exit(1);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mappa.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(mappa.path()));
    return mappa;
}

}  // namespace mérés
