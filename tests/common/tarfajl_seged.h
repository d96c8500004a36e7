// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the tests see it: where it is, writing and reading it
// byte for byte.
#pragma once

#include "beallitas_tar.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QTest>

inline QString tárfájl()
{
    return BeállításTár().útvonal();
}

inline void fájlba(const QString &útvonal, const QByteArray &tartalom)
{
    QDir().mkpath(QFileInfo(útvonal).absolutePath());
    QFile f(útvonal);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(tartalom), tartalom.size());
}

inline QByteArray fájlból(const QString &útvonal)
{
    QFile f(útvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entries of section "opt" as QSettings reads them, by key.
inline QMap<QString, QString> tárolt(const QString &útvonal)
{
    QSettings s(útvonal, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("opt"));
    QMap<QString, QString> m;
    for (const QString &k : s.childKeys())
        m.insert(k, s.value(k).toString());
    return m;
}
