#include "beallitas_tar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <memory>

// QSettings never opens the store's own file here. It keeps every file it has
// read in a process-wide cache: while a file looks unchanged on disk it is not
// read again, a parse error is not reported again, and changes that failed to
// reach the disk stay pending and are written (or block reading) at the next
// access. So the file is read and replaced here, and QSettings works on a
// private copy that nobody else ever opens.

namespace {

// Only used when there is no application object to ask.
const QString alapnév = QStringLiteral("szorzótábla");

// The file's bytes; empty when nothing is stored yet; nullopt when it exists
// but cannot be read (no permission, a folder in its place).
std::optional<QByteArray> tartalom(const QString &fájl)
{
    const QFileInfo adatok(fájl);
    if (!adatok.exists())
        return QByteArray();
    QFile f(fájl);
    if (!adatok.isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return b;
}

// A private copy of `bájtok` and QSettings on it, already parsed in full;
// nullptr when the text is not INI as QSettings understands it.
struct Másolat
{
    QTemporaryFile fájl;
    std::unique_ptr<QSettings> beállítások;
};

std::unique_ptr<Másolat> másolat(const QByteArray &bájtok)
{
    auto m = std::make_unique<Másolat>();
    if (!m->fájl.open() || m->fájl.write(bájtok) != bájtok.size() || !m->fájl.flush())
        return nullptr;
    m->beállítások = std::make_unique<QSettings>(m->fájl.fileName(), QSettings::IniFormat);
    m->beállítások->allKeys();  // parses every section, which is when errors show
    if (m->beállítások->status() != QSettings::NoError)
        return nullptr;
    return m;
}

}  // namespace

QString BeállításTár::programnév()
{
    if (!QCoreApplication::instance())
        return alapnév;
    const QString név = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return név.isEmpty() ? alapnév : név;
}

BeállításTár::BeállításTár()
    : BeállításTár(Névforrás(&BeállításTár::programnév))
{
}

BeállításTár::BeállításTár(Névforrás név)
    : m_útvonal([név = std::move(név)] {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, szervezet, név()).fileName();
    })
{
}

BeállításTár::BeállításTár(Útvonalforrás útvonal, int)
    : m_útvonal(std::move(útvonal))
{
}

BeállításTár BeállításTár::fájlban(const QString &útvonal)
{
    return BeállításTár(Útvonalforrás([útvonal] { return útvonal; }), 0);
}

QString BeállításTár::útvonal() const
{
    return m_útvonal();
}

std::optional<BeállításTár::Bejegyzések> BeállításTár::beolvas() const
{
    const std::optional<QByteArray> bájtok = tartalom(útvonal());
    if (!bájtok)
        return std::nullopt;
    const std::unique_ptr<Másolat> m = másolat(*bájtok);
    if (!m)
        return std::nullopt;
    QSettings &s = *m->beállítások;
    Bejegyzések b;
    s.beginGroup(szakasz);
    const QStringList kulcsok = s.childKeys();
    for (const QString &k : kulcsok)
        b.insert(k, s.value(k));
    s.endGroup();
    return b;
}

bool BeállításTár::ment(const QVector<std::pair<QString, QString>> &bejegyzések) const
{
    const QString fájl = útvonal();
    // A file that cannot be read or parsed cannot be merged with: rewriting
    // it would lose whatever it holds, so it is left alone.
    const std::optional<QByteArray> bájtok = tartalom(fájl);
    if (!bájtok)
        return false;
    const std::unique_ptr<Másolat> m = másolat(*bájtok);
    if (!m)
        return false;

    QSettings &s = *m->beállítások;
    s.beginGroup(szakasz);
    for (const auto &[kulcs, érték] : bejegyzések)
        s.setValue(kulcs, érték);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError)
        return false;

    QFile kész(s.fileName());
    if (!kész.open(QIODevice::ReadOnly))
        return false;
    const QByteArray új = kész.readAll();
    // QSettings can write what it cannot read back: a key ending in "/"
    // comes out with a trailing backslash, which it then rejects. Such a file
    // would cost every entry at the next start, so the old one stays.
    if (!másolat(új))
        return false;

    // Replaced in one step: a write that fails half-way leaves the old file.
    if (!QDir().mkpath(QFileInfo(fájl).absolutePath()))
        return false;
    QSaveFile cél(fájl);
    if (!cél.open(QIODevice::WriteOnly))
        return false;
    cél.write(új);
    return cél.commit();
}

qint16 tárolt_vagy(const BeállításTár::Bejegyzések &bejegyzések, const QString &kulcs,
                   qint16 tartalék, qint16 legnagyobb)
{
    const QVariant v = bejegyzések.value(kulcs);
    // A value with a comma reads back as a list, "@Invalid()" as nothing:
    // neither is one of ours.
    if (v.typeId() != QMetaType::QString)
        return tartalék;
    const QString szöveg = v.toString();
    bool rendben = false;
    const qint16 szám = szöveg.toShort(&rendben, 10);
    // Writing the number back must give the same text: this turns away signs,
    // blanks, leading zeros and anything toShort() is lenient about.
    if (!rendben || QString::number(szám) != szöveg)
        return tartalék;
    if (szám < 0 || szám > legnagyobb)
        return tartalék;
    return szám;
}
