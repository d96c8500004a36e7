// The settings file as the tests see it: where it is, writing and reading it
// byte for byte.
#pragma once

#include "beallitas_tar.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
