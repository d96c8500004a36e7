// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one process: thousands of tasks answered right, some
// first wrong, with new games and settings changes confirmed with OK mixed in,
// on the real main window, shown. Reports whether memory grows, whether any
// widget is left behind and whether the counters are exact.
//
//   bench_munkamenet [tasks]        (default 10000, after 1000 unmeasured)
//
// Memory and widget counts are taken after the warm-up and again at the end,
// both times after the deferred deletions ran. Prints a table; exit status 0
// unless the window cannot be driven.
#include "meres_seged.h"

#include "beallitas_kezelo.h"
#include "form_szorzotabla.h"
#include "jatek_seged.h"
#include "kepdoboz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <cstdio>

namespace {

using mérés::csempe;
using mérés::kiürít;

struct Állapot
{
    long rss_kb, hwm_kb;
    qsizetype widgetek, gyerek_objektumok, gyerek_widgetek, felső_ablakok;
};

Állapot állapot(const form_szorzotabla &ablak)
{
    kiürít();
    return {mérés::státusz_kb("VmRSS"),
            mérés::státusz_kb("VmHWM"),
            QApplication::allWidgets().size(),
            ablak.findChildren<QObject *>().size(),
            ablak.findChildren<QWidget *>().size(),
            QApplication::topLevelWidgets().size()};
}

// Settings change number `k`: every combination of the options over time,
// the congratulation window and the automatic check always off.
void beállítást_vált(BeallitasKezelo &b, int k)
{
    const auto darab = [](Beállítás melyik) { return beállítás_sor(melyik).legnagyobb() + 1; };
    b.módosít(Beállítás::játéktípus, k % 3);
    b.módosít(Beállítás::gyakorlás, (k / 3) % 2);
    b.módosít(Beállítás::művelet, (k / 6) % 3);
    b.módosít(Beállítás::tábla, k % darab(Beállítás::tábla));
    b.módosít(Beállítás::maximum, (k * 7) % darab(Beállítás::maximum));
    b.módosít(Beállítás::válaszszám, k % darab(Beállítás::válaszszám));
    b.módosít(Beállítás::gratuláció, 0);
    b.módosít(Beállítás::autokész, 0);
    b.megerősít();
}

}  // namespace

int main(int argc, char *argv[])
{
    mérés::saját_beállítások();
    QApplication app(argc, argv);
    const int feladatok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    constexpr int bemelegítés = 1000;

    BeallitasKezelo beállítások{BeállításTár()};
    beállítások.módosít(Beállítás::gratuláció, 0);
    beállítások.módosít(Beállítás::autokész, 0);

    int sípolások = 0;
    form_szorzotabla::Kellékek kellékek = form_szorzotabla::valódi_kellékek();
    kellékek.sípoló = [&] { ++sípolások; };
    kellékek.kilépő = [] {};
    form_szorzotabla ablak(beállítások, kellékek);
    if (!mérés::megmutat(ablak))
        return 1;

    qint64 jó_válaszok = 0, rossz_válaszok = 0, új_játékok = 0, beállítás_ok = 0;
    // Both snapshots are taken with the same settings (the number of tiles
    // decides how many widgets there are): the fresh dialog's, confirmed.
    const auto összevethető = [&] {
        beállítást_vált(beállítások, 4);
        ++beállítás_ok;
        return állapot(ablak);
    };
    Állapot kezdet{};
    auto indulás = mérés::óra::now();
    std::vector<double> feladatonként;
    for (int i = 0; i < bemelegítés + feladatok; ++i) {
        if (i == bemelegítés) {
            kezdet = összevethető();
            indulás = mérés::óra::now();
        }
        const auto t0 = mérés::óra::now();
        if (i % 50 == 25) {
            // A new game with a tile half placed.
            if (KepDoboz *jó = csempe(ablak, true))
                ablak.ledob(ablak.feladvány().hiányzó, jó);
            ablak.új_játék();
            ++új_játékok;
            kiürít();
        }
        if (i % 200 == 100) {
            beállítást_vált(beállítások, int(beállítás_ok));
            ++beállítás_ok;
            kiürít();
        }
        if (i % 3 == 1) {
            KepDoboz *rossz = csempe(ablak, false);
            if (!rossz) {
                std::fprintf(stderr, "task %d has no wrong tile\n", i);
                return 1;
            }
            ablak.ledob(ablak.feladvány().hiányzó, rossz);
            ablak.kész_gomb()->click();
            ++rossz_válaszok;
            kiürít();
        }
        KepDoboz *jó = csempe(ablak, true);
        if (!jó) {
            std::fprintf(stderr, "task %d has no right tile\n", i);
            return 1;
        }
        ablak.ledob(ablak.feladvány().hiányzó, jó);
        ablak.kész_gomb()->click();
        ++jó_válaszok;
        kiürít();
        if (i >= bemelegítés)
            feladatonként.push_back(mérés::ms(mérés::óra::now() - t0));
    }
    const double eltelt_s = mérés::ms(mérés::óra::now() - indulás) / 1000;
    const Állapot vég = összevethető();

    const auto sor = [](const char *név, long long előtte, long long utána, const char *cél, bool teljesül) {
        std::printf("%s %12lld %12lld %+9lld  %-18s %s\n", mérés::oszlop(QString::fromUtf8(név), 34).constData(),
                    előtte, utána, utána - előtte, cél, teljesül ? "met" : "NOT met");
    };
    std::printf("%s %12s %12s %9s  %-18s\n", mérés::oszlop(QStringLiteral("after warm-up / at the end"), 34).constData(),
                "warm", "end", "change", "goal");
    sor("resident memory VmRSS (KiB)", kezdet.rss_kb, vég.rss_kb, "grows < 2048 KiB", vég.rss_kb - kezdet.rss_kb < 2048);
    sor("peak memory VmHWM (KiB)", kezdet.hwm_kb, vég.hwm_kb, "(information)", true);
    sor("QApplication::allWidgets()", kezdet.widgetek, vég.widgetek, "unchanged", vég.widgetek == kezdet.widgetek);
    sor("main window: descendant objects", kezdet.gyerek_objektumok, vég.gyerek_objektumok, "unchanged",
        vég.gyerek_objektumok == kezdet.gyerek_objektumok);
    sor("main window: descendant widgets", kezdet.gyerek_widgetek, vég.gyerek_widgetek, "unchanged",
        vég.gyerek_widgetek == kezdet.gyerek_widgetek);
    sor("top-level widgets", kezdet.felső_ablakok, vég.felső_ablakok, "unchanged",
        vég.felső_ablakok == kezdet.felső_ablakok);
    std::printf("%s %12s %12s %9s  %-18s\n", mérés::oszlop(QStringLiteral("counters over the whole run"), 34).constData(),
                "played", "counted", "", "");
    sor("solved (megoldva)", jó_válaszok, ablak.megoldva(), "equal", ablak.megoldva() == jó_válaszok);
    sor("mistakes (hibák)", rossz_válaszok, ablak.hibák(), "equal", ablak.hibák() == rossz_válaszok);
    sor("beeps", rossz_válaszok, sípolások, "equal", sípolások == rossz_válaszok);
    const QString várt_sor = QStringLiteral("Megoldva: %1    Hiba: %2").arg(jó_válaszok).arg(rossz_válaszok);
    const bool kijelző_jó = ablak.kijelző()->text().startsWith(várt_sor);
    std::printf("statistics line: \"%s\"  %s\n", qPrintable(ablak.kijelző()->text()), kijelző_jó ? "met" : "NOT met");
    const mérés::Eloszlás e = mérés::eloszlás(feladatonként);
    std::printf("%d measured tasks after %d warm-up ones; in all %lld right and %lld wrong answers, %lld new games, "
                "%lld settings OKs. Measured part: %.1f s, per task (with its repaints) median %.2f ms, p99 %.2f ms, "
                "slowest %.2f ms\n",
                feladatok, bemelegítés, jó_válaszok, rossz_válaszok, új_játékok, beállítás_ok, eltelt_s, e.medián,
                e.p99, e.legnagyobb);
    return 0;
}
