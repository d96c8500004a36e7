#include "meres.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace meres {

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
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
}

}  // namespace meres
