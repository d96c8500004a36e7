// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a file or folder back its permissions when the test ends, so a chmod
// that failed half way cannot leave the temporary folder undeletable.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>

struct JogVisszaállító
{
    QString útvonal;
    QFileDevice::Permissions jogok;

    // Remembers what `út` has now; given back at the end.
    void megjegyez(const QString &út)
    {
        útvonal = út;
        jogok = QFile::permissions(út);
    }

    // Makes the folder `mappa` read-only; false when that does not bind this
    // user (root), and the test has nothing to check.
    bool írásvédetté_tesz(const QString &mappa)
    {
        megjegyez(mappa);
        if (!QFile::setPermissions(mappa, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return false;
        QTemporaryFile próba(mappa + QStringLiteral("/próba"));
        return !próba.open();
    }

    ~JogVisszaállító()
    {
        if (!útvonal.isEmpty())
            QFile::setPermissions(útvonal, jogok);
    }
};
