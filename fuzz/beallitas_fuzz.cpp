// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as the stored settings, then the settings
// dialog and every reader of the settings in force. See beallitas_vizsgalat.h
// for how an input is read.
#include "beallitas_vizsgalat.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> munkamappa;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // No display: the dialog is only created, never shown on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hostile files make QSettings warn on nearly every input; the printing
    // would cost more than the run. Critical and fatal messages still show.
    qInstallMessageHandler([](QtMsgType típus, const QMessageLogContext &, const QString &üzenet) {
        if (típus == QtCriticalMsg || típus == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(üzenet));
    });
    // Never destroyed: libFuzzer leaves the process without returning here.
    new QApplication(*argc, *argv);
    munkamappa = std::make_unique<QTemporaryDir>();
    if (!munkamappa->isValid()) {
        std::fputs("no temporary folder\n", stderr);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *adat, size_t méret)
{
    const QByteArray bemenet(reinterpret_cast<const char *>(adat), qsizetype(méret));
    const QStringList hibák = beállítás_vizsgálat(bemenet, munkamappa->path());
    if (!hibák.isEmpty()) {
        for (const QString &h : hibák)
            std::fprintf(stderr, "broken: %s\n", qPrintable(h));
        std::abort();  // libFuzzer saves the input as a crash
    }
    return 0;
}
