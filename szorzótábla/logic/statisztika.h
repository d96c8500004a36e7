// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics line: solved tasks, mistakes and, once something is solved,
// the average time per solved task.
#pragma once

#include <QString>
#include <QtGlobal>

class QLocale;

// The system's long time pattern made fit for a duration: no time zone, no
// AM/PM, hours counted from 0. Locales without a pattern of their own (C)
// give H:mm:ss.
QString időtartam_minta(const QLocale &hely);

// The time-of-day part of `nap` days, rounded to the nearest second.
QString időtartam(double nap, const QString &minta);

QString statisztika_szöveg(qint32 megoldva, qint32 hibák, double eltelt_nap, const QString &minta);
