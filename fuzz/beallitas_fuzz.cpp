// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as the stored settings, then the settings
// dialog and every reader of the settings in force. See beallitas_vizsgalat.h
// for how an input is read.
#include "beallitas_vizsgalat.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> munkamappa;
std::unique_ptr<BeállításVizsgáló> vizsgáló;

// QSettings keeps the files it has read in a process-wide cache, so every
// input would leave a different set of parsed files behind. libFuzzer takes
// an input that ends with more memory allocated than it started with for a
// possible leak: it runs it again and scans the whole heap, which took two
// thirds of the time. The cache holds files up to a cost of 100, a file
// costing 10 plus a quarter of the keys read from it, and drops the least
// recently used first. A file of 360 keys, read once, fills it alone: held
// open during an input (an open file stays out of the cache), closed and
// opened again after it, it pushes out whatever the input left there and
// comes back without being read again. Every input then ends with the cache
// as it started, and the scan comes only where memory really stays behind.
constexpr int kiszorító_kulcsai = 360;
std::unique_ptr<QSettings> kiszorító;

QString kiszorító_fájl()
{
    return munkamappa->filePath(QStringLiteral("kiszorito.ini"));
}

void gyorsítótár_alaphelyzetbe()
{
    kiszorító.reset();
    kiszorító = std::make_unique<QSettings>(kiszorító_fájl(), QSettings::IniFormat);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // No display: the dialog is only created, never shown on a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every file time QSettings and QFileInfo turn into a local time looks
    // at /etc/localtime again when TZ is unset: a dozen system calls an input
    // for nothing the settings depend on.
    qputenv("TZ", "UTC");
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
    QByteArray kulcsok;
    for (int i = 0; i < kiszorító_kulcsai; ++i)
        kulcsok += 'k' + QByteArray::number(i) + "=0\n";
    QFile f(kiszorító_fájl());
    if (!f.open(QIODevice::WriteOnly) || f.write(kulcsok) != kulcsok.size()) {
        std::fputs("cannot write into the temporary folder\n", stderr);
        std::abort();
    }
    f.close();
    kiszorító = std::make_unique<QSettings>(kiszorító_fájl(), QSettings::IniFormat);
    kiszorító->allKeys();  // QSettings counts the keys it has read
    gyorsítótár_alaphelyzetbe();
    vizsgáló = std::make_unique<BeállításVizsgáló>(munkamappa->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *adat, size_t méret)
{
    const QByteArray bemenet(reinterpret_cast<const char *>(adat), qsizetype(méret));
    const QStringList hibák = vizsgáló->vizsgál(bemenet);
    if (!hibák.isEmpty()) {
        for (const QString &h : hibák)
            std::fprintf(stderr, "broken: %s\n", qPrintable(h));
        std::abort();  // libFuzzer saves the input as a crash
    }
    gyorsítótár_alaphelyzetbe();
    return 0;
}
