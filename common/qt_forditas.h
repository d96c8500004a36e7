// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (standard context menus, dialog buttons, the web view's menu)
// in Hungarian, like the rest of the user interface. Header only, so both
// programs can use it without linking anything of the other.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Loads Qt's Hungarian catalogues whatever the system locale says: the program
// speaks Hungarian only, and English menus next to Hungarian windows would be
// a jumble. A catalogue that is not installed (qt6-translations-l10n missing,
// or no web engine catalogue for Hungarian) is skipped without a word; Qt's
// English texts stay then.
inline void qt_fordítás_betölt(QCoreApplication &app)
{
    const QDir mappa(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const auto *katalógus : {"qtbase_hu.qm", "qtwebengine_hu.qm"}) {
        const QString fájl = mappa.filePath(QString::fromLatin1(katalógus));
        // Checked first: load() would otherwise go on to look for look-alike
        // file names.
        if (!QFileInfo(fájl).isFile())
            continue;
        auto *fordító = new QTranslator(&app);
        if (fordító->load(fájl))
            QCoreApplication::installTranslator(fordító);
        else
            delete fordító;
    }
}
