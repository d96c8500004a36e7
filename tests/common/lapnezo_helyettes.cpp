// SPDX-License-Identifier: GPL-3.0-or-later
#include "lapnezo_helyettes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

LapnézőHelyettes::LapnézőHelyettes()
    : program(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lapnezo")))
    , napló(mappa.filePath(QStringLiteral("indulasok")))
{
    QFile::remove(program);  // one a crashed run left behind
}

LapnézőHelyettes::~LapnézőHelyettes()
{
    // A test may put a folder at the program's path, which needs a recursive removal rather than a
    // file removal.
    if (QFileInfo(program).isDir())
        QDir(program).removeRecursively();
    else
        QFile::remove(program);
}

void LapnézőHelyettes::telepít(bool futtatható)
{
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script appends "$#", its argument count, to the log. The log path is in single quotes,
    // so spaces in it do no harm.
    f.write(QStringLiteral("#!/bin/sh\necho \"$#\" >> '%1'\n").arg(napló).toUtf8());
    f.close();
    // The owner can read and write, and can execute only when `futtatható` is true.
    QFileDevice::Permissions jogok = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (futtatható)
        jogok |= QFileDevice::ExeOwner;
    QVERIFY(f.setPermissions(jogok));
}

QStringList LapnézőHelyettes::indulások() const
{
    QFile f(napló);
    // A missing log means no start yet, so the result is an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
