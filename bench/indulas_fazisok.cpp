// SPDX-License-Identifier: GPL-3.0-or-later
// Where the trainer's start-up time goes, from main() on: the same steps as
// the program's main(), timed one by one. Two costs that the main window's
// constructor would otherwise hide are taken out in front of it: the font
// system's first use and the loading of the settings. After the first frame,
// the settings dialog's first and second opening.
//
//   bench_indulas
//
// Prints one line per phase: "<phase> <wall ms> <thread CPU ms> <font loads>
// <X round trips> <settings file opens>", a font load being one font size Qt
// asked fontconfig for.
#include "meres_seged.h"

#include "beallitas_kezelo.h"
#include "hivasszamlalo.h"
#include "form_szorzotabla.h"
#include "qt_forditas.h"
#include "stilus.h"
#include "zimzom.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QWindow>

#include <cstdio>

namespace {

class Festésfigyelő final : public QObject
{
public:
    bool eventFilter(QObject *cél, QEvent *esemény) override
    {
        if (esemény->type() == QEvent::Paint)
            festve = true;
        return QObject::eventFilter(cél, esemény);
    }
    bool festve = false;
};

struct Stopper
{
    mérés::óra::time_point fal = mérés::óra::now();
    double cpu = mérés::szál_ms();
    long betűk = mérés::betű_illesztések();
    long körutak = mérés::x_körutak();
    long olvasások = mérés::ini_megnyitások();

    void fázis(const char *név)
    {
        const auto most = mérés::óra::now();
        const double most_cpu = mérés::szál_ms();
        std::printf("%s %.2f %.2f %ld %ld %ld\n", név, mérés::ms(most - fal), most_cpu - cpu,
                    mérés::betű_illesztések() - betűk, mérés::x_körutak() - körutak,
                    mérés::ini_megnyitások() - olvasások);
        fal = most;
        cpu = most_cpu;
        betűk = mérés::betű_illesztések();
        körutak = mérés::x_körutak();
        olvasások = mérés::ini_megnyitások();
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    // A returning user's start: the settings file exists (the store names it
    // after the program and its maker).
    {
        const QString mappa = mérés::saját_beállítások().path() + QStringLiteral("/Zimzom");
        QDir().mkpath(mappa);
        QFile fájl(mappa + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                   + QStringLiteral(".ini"));
        if (!fájl.open(QIODevice::WriteOnly) || fájl.write("[opt]\nmaximum=10\n") < 0) {
            std::fprintf(stderr, "cannot write the settings file\n");
            return 1;
        }
    }
    Stopper stopper;
    QApplication app(argc, argv);
    stílus::beállít(app);
    app.setApplicationName(QStringLiteral(ZIMZOM_ABLAKOSZTALY));
    app.setDesktopFileName(QStringLiteral(ZIMZOM_APP_ID));
    stopper.fázis("application_object");
    qt_fordítás_betölt(app);
    stopper.fázis("qt_translations");
    // The application's font only: every size of the serif face counts in
    // the phase that loads it.
    QFontMetricsF(QFont()).height();
    stopper.fázis("font_system_first_use");
    // The settings dialog itself is made only when first shown.
    BeallitasKezelo beállítások{BeállításTár()};
    beállítások.érvényes();
    stopper.fázis("settings_loaded");
    form_szorzotabla ablak(beállítások);
    stopper.fázis("main_window_layout_and_first_task");
    Festésfigyelő figyelő;
    ablak.installEventFilter(&figyelő);
    ablak.show();
    const auto határidő = mérés::óra::now() + std::chrono::seconds(10);
    while (!figyelő.festve && mérés::óra::now() < határidő)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!figyelő.festve) {
        std::fprintf(stderr, "the main window was not painted\n");
        return 1;
    }
    stopper.fázis("show_to_first_paint");

    // The settings dialog is made when it is first shown: its cost moved
    // from the start-up to the first F3. Each opening is timed to the
    // dialog's first paint, then it is closed as "Mégsem" would.
    QAction *beállítás = ablak.findChild<QAction *>(QStringLiteral("menü_Beállítások"));
    if (!beállítás) {
        std::fprintf(stderr, "no Beállítások menu item\n");
        return 1;
    }
    for (const char *név : {"settings_dialog_first_shown", "settings_dialog_shown_again"}) {
        Festésfigyelő párbeszéd_figyelő;
        QTimer bezáró;
        bezáró.setInterval(0);
        QObject::connect(&bezáró, &QTimer::timeout, [&] {
            auto *párbeszéd = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!párbeszéd)
                return;
            párbeszéd->installEventFilter(&párbeszéd_figyelő);
            if (párbeszéd_figyelő.festve) {
                bezáró.stop();
                stopper.fázis(név);
                párbeszéd->reject();
            }
        });
        bezáró.start();
        beállítás->trigger();
        // The dialog opens modally and the menu's action returns at once: the
        // paint and the close come from the event loop.
        QElapsedTimer türelem;
        türelem.start();
        while (bezáró.isActive() && türelem.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!párbeszéd_figyelő.festve) {
            std::fprintf(stderr, "the settings dialog was not painted\n");
            return 1;
        }
    }
    return 0;
}
