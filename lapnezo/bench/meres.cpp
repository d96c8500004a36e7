// SPDX-License-Identifier: GPL-3.0-or-later
#include "meres.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>

namespace meres {
namespace {

// The parent of every process on the machine, by process id.
QMap<qint64, qint64> szülők()
{
    QMap<qint64, qint64> szülő;
    const QStringList mappák = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &mappa : mappák) {
        bool szám = false;
        const qint64 pid = mappa.toLongLong(&szám);
        if (!szám)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QByteArray sor = stat.readAll();
        const QList<QByteArray> mezők = sor.mid(sor.lastIndexOf(')') + 2).split(' ');
        if (mezők.size() > 1)
            szülő.insert(pid, mezők.at(1).toLongLong());
    }
    return szülő;
}

// The proportional set size of one process in KiB, 0 when it is gone.
qint64 pss_kb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A /proc file has no size: read it whole rather than up to its "end".
    const QList<QByteArray> sorok = f.readAll().split('\n');
    for (const QByteArray &sor : sorok) {
        if (sor.startsWith("Pss:"))
            return sor.mid(4).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// This process and all it started, directly or not: their PSS summed, so
// pages they share count once.
void memóriát_kiír()
{
    const QMap<qint64, qint64> szülő = szülők();
    QList<qint64> család{qint64(getpid())};
    for (qsizetype i = 0; i < család.size(); ++i) {
        for (auto it = szülő.cbegin(); it != szülő.cend(); ++it) {
            if (it.value() == család.at(i))
                család.append(it.key());
        }
    }
    qint64 összesen = 0;
    for (const qint64 pid : std::as_const(család))
        összesen += pss_kb(pid);
    std::printf("pss_kb %lld processes %lld\n", static_cast<long long>(összesen), static_cast<long long>(család.size()));
    std::fflush(stdout);
}

}  // namespace

QString kezdőcím()
{
    return qEnvironmentVariable("LAPNEZO_BENCH_URL");
}

void figyel(QWidget *ablak)
{
    QObject::connect(ablak, &QWidget::windowTitleChanged, ablak, [](const QString &cím) {
        static bool megvan = false;
        if (megvan || cím.isEmpty() || cím == QLatin1String("Working..."))
            return;
        megvan = true;
        std::printf("title_ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        // The page's process is still settling when the title comes.
        QTimer::singleShot(500, qApp, [] {
            memóriát_kiír();
            QCoreApplication::quit();
        });
    });
}

}  // namespace meres
