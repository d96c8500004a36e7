// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: entries addressed by application name, section
// and key, each holding the decimal text of a small whole number. QSettings
// names the file (on Linux an INI file in the user's configuration folder) and
// reads and writes the INI text.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

class BeállításTár
{
public:
    using Névforrás = std::function<QString()>;
    using Bejegyzések = QHash<QString, QVariant>;

    inline static const QString szervezet = QStringLiteral("Zimzom");
    inline static const QString szakasz = QStringLiteral("opt");

    // The running program's file name without folder and extension.
    static QString programnév();

    // The user's store under the running program's name.
    BeállításTár();
    // The user's store under the name `név` gives; asked again at each access,
    // so a renamed program never writes into another program's entries.
    explicit BeállításTár(Névforrás név);
    // An INI file at a fixed path.
    static BeállításTár fájlban(const QString &útvonal);

    // Every entry of the section as QSettings parses the file, also from a
    // file with lines it cannot make sense of; nullopt only when the file
    // cannot be read at all.
    std::optional<Bejegyzések> beolvas() const;

    // Creates or replaces the given entries in one write and keeps every
    // other entry. Refuses to touch a store it could not read, or to leave a
    // file that would not give back every entry, so a failure never costs the
    // entries already there. False when nothing was written.
    bool ment(const QVector<std::pair<QString, QString>> &bejegyzések) const;

    // Where the entries live at this moment.
    QString útvonal() const;

private:
    using Útvonalforrás = std::function<QString()>;
    BeállításTár(Útvonalforrás útvonal, int);

    Útvonalforrás m_útvonal;
};

// The value of `kulcs` if it is stored exactly as this program writes it (the
// decimal text of a whole number, no sign, blank or leading zero) and lies in
// 0..legnagyobb; otherwise `tartalék`, as if the entry did not exist.
qint16 tárolt_vagy(const BeállításTár::Bejegyzések &bejegyzések, const QString &kulcs,
                   qint16 tartalék, qint16 legnagyobb);
