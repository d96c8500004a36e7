// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of the game costs in the running program: a new task
// (`beáll`: the task row, the tiles and the text fitting), a drop, and the
// Kész action with a right and with a wrong answer. Each is timed alone and
// together with the repaint it causes (the posted update requests, delivered
// at once). The real main window, shown, with the real clock and random
// source; only the beep is silent. On the benchmark's X server the pointer
// stands inside the window, as a child's mouse does, which matters: showing a
// widget under the pointer makes the toolkit ask the server where it is. Each
// step's waits for the X server (round trips) are counted; on a busy machine
// every one of them waits until the server gets its turn.
//
//   bench_feladat [runs [new-tasks-only]]   (default 1000, after 50 unmeasured)
//
// With a second argument only new tasks are made, the case the benchmark
// times with busy loops beside it. Prints a table of medians, 90th and 99th
// percentiles and the slowest run in milliseconds, and the round trips per
// step. Exit status 0 unless the window cannot be driven.
#include "meres_seged.h"

#include "beallitas_kezelo.h"
#include "hivasszamlalo.h"
#include "form_szorzotabla.h"
#include "jatek_seged.h"
#include "kepdoboz.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Counts the paint events that reach the main window's widgets.
class FestésSzámláló final : public QObject
{
public:
    bool eventFilter(QObject *cél, QEvent *esemény) override
    {
        if (esemény->type() == QEvent::Paint)
            ++festések;
        return QObject::eventFilter(cél, esemény);
    }
    long festések = 0;
};

using mérés::csempe;
using mérés::kiürít;

}  // namespace

int main(int argc, char *argv[])
{
    mérés::saját_beállítások();
    QApplication app(argc, argv);
    const int futások = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const bool csak_új_feladat = argc > 2;
    constexpr int bemelegítés = 50;

    // A fresh install's settings, but six tiles (the most work) and no
    // congratulation window (it stays open for 1.5 s by design).
    BeallitasKezelo beállítások{BeállításTár()};
    beállítások.módosít(Beállítás::gratuláció, 0);
    beállítások.módosít(Beállítás::autokész, 0);
    beállítások.módosít(Beállítás::válaszszám, beállítás_sor(Beállítás::válaszszám).legnagyobb());

    form_szorzotabla::Kellékek kellékek = form_szorzotabla::valódi_kellékek();
    kellékek.sípoló = [] {};
    kellékek.kilépő = [] {};
    form_szorzotabla ablak(beállítások, kellékek);
    if (!mérés::megmutat(ablak))
        return 1;
    kiürít();
    FestésSzámláló számláló;
    app.installEventFilter(&számláló);

    struct Sor
    {
        std::vector<double> hívás, festéssel, hívás_cpu, festéssel_cpu, körutak;
        long festések = 0;
    };
    std::map<int, Sor> sorok;
    const char *nevek[] = {"new task (beáll)", "drop a wrong tile", "Kész, wrong answer", "drop the right tile",
                           "Kész, right answer (+ new task)"};
    bool hiba = false;

    // Times `lépés` alone and with the repaint it asked for; counts the round
    // trips of both and of what the step left to the event loop.
    const auto mér = [&](int sor, bool számít, const std::function<void()> &lépés) {
        const long előtte = számláló.festések;
        const long körutak_előtte = mérés::x_körutak();
        const double c0 = mérés::szál_ms();
        const auto t0 = mérés::óra::now();
        lépés();
        const auto t1 = mérés::óra::now();
        const double c1 = mérés::szál_ms();
        QCoreApplication::sendPostedEvents();
        const auto t2 = mérés::óra::now();
        const double c2 = mérés::szál_ms();
        if (számít) {
            sorok[sor].hívás.push_back(mérés::ms(t1 - t0));
            sorok[sor].festéssel.push_back(mérés::ms(t2 - t0));
            sorok[sor].hívás_cpu.push_back(c1 - c0);
            sorok[sor].festéssel_cpu.push_back(c2 - c0);
            sorok[sor].festések += számláló.festések - előtte;
        }
        kiürít();
        if (számít)
            sorok[sor].körutak.push_back(double(mérés::x_körutak() - körutak_előtte));
    };

    for (int i = 0; i < bemelegítés + futások && !hiba; ++i) {
        const bool számít = i >= bemelegítés;
        mér(0, számít, [&] { ablak.beáll(); });
        if (csak_új_feladat)
            continue;
        KepDoboz *rossz = csempe(ablak, false);
        KepDoboz *jó = csempe(ablak, true);
        if (!rossz || !jó) {
            std::fprintf(stderr, "no right and wrong tile in task %d\n", i);
            hiba = true;
            break;
        }
        const int rés = ablak.feladvány().hiányzó;
        mér(1, számít, [&] { ablak.ledob(rés, rossz); });
        mér(2, számít, [&] { ablak.kész_gomb()->click(); });
        mér(3, számít, [&] { ablak.ledob(rés, jó); });
        const qint32 megoldva = ablak.megoldva();
        mér(4, számít, [&] { ablak.kész_gomb()->click(); });
        if (ablak.megoldva() != megoldva + 1) {
            std::fprintf(stderr, "the right answer was not counted in task %d\n", i);
            hiba = true;
        }
    }
    app.removeEventFilter(&számláló);
    if (hiba)
        return 1;

    // Wall-clock figures decide the goals; the thread's CPU time beside them
    // tells a slow step of ours from a moment the machine gave to others.
    std::printf("%s %5s %7s %7s %7s %8s %5s %8s %9s  %s\n", mérés::oszlop(QStringLiteral("step (ms)"), 32).constData(),
                "runs", "median", "p90", "p99", "slowest", ">16", "CPU med", "CPU slow", "goal: median < 1, slowest < 16");
    for (const auto &[i, sor] : sorok) {
        for (const bool festéssel : {false, true}) {
            const mérés::Eloszlás e = mérés::eloszlás(festéssel ? sor.festéssel : sor.hívás);
            const mérés::Eloszlás c = mérés::eloszlás(festéssel ? sor.festéssel_cpu : sor.hívás_cpu);
            const QString név = festéssel ? QStringLiteral("  + its repaint") : QString::fromUtf8(nevek[i]);
            const bool jó = e.medián < 1.0 && e.legnagyobb < 16.0;
            const std::vector<double> &minták = festéssel ? sor.festéssel : sor.hívás;
            const auto lassú = std::count_if(minták.begin(), minták.end(), [](double t) { return t >= 16.0; });
            std::printf("%s %5zu %7.3f %7.3f %7.3f %8.3f %5ld %8.3f %9.3f  %s\n", mérés::oszlop(név, 32).constData(), e.n,
                        e.medián, e.p90, e.p99, e.legnagyobb, long(lassú), c.medián, c.legnagyobb, jó ? "met" : "NOT met");
        }
    }
    std::printf("\n%s %7s %7s %7s\n", mérés::oszlop(QStringLiteral("X round trips per step"), 32).constData(), "median",
                "most", "goal");
    for (const auto &[i, sor] : sorok) {
        const mérés::Eloszlás e = mérés::eloszlás(sor.körutak);
        const char *cél = i == 0 || i == 4 ? (e.legnagyobb <= 2 ? "<= 2 met" : "<= 2 NOT met") : "";
        std::printf("%s %7.0f %7.0f %7s\n", mérés::oszlop(QString::fromUtf8(nevek[i]), 32).constData(), e.medián,
                    e.legnagyobb, cél);
    }
    long festések = 0;
    for (const auto &[i, sor] : sorok)
        festések += sor.festések;
    std::printf("paint events delivered in the timed repaints: %ld; window %dx%d; %d tiles\n", festések, ablak.width(),
                ablak.height(), ablak.csempék_száma());
    return 0;
}
