// Gives a file or folder back its permissions when the test ends, so a chmod
// that failed half way cannot leave the temporary folder undeletable.
#pragma once

#include <QFile>
#include <QString>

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

    ~JogVisszaállító()
    {
        if (!útvonal.isEmpty())
            QFile::setPermissions(útvonal, jogok);
    }
};
