// SPDX-License-Identifier: GPL-3.0-or-later
#include "beallitas_tar.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// QSettings never opens the store's own file here. It keeps every file it has
// read in a process-wide cache, trusted while the file's size and time look
// unchanged, and changes that failed to reach the disk stay pending and are
// written (or block reading) at the next access. So the file is read and
// replaced here, and QSettings only sees private copies: an anonymous file in
// memory for reading (nothing on disk, no temp folder, so a read-only folder
// or a missing TMPDIR costs nothing), and for a save a copy beside the real
// file, which goes away as soon as the new text is taken from it.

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

// Bytes in an anonymous in-memory file that QSettings can open by name. Each
// gets a modification time of its own: the descriptor's number comes round
// again, and QSettings would answer from its cache for a file of the same
// name, size and time.
class Memóriafájl
{
public:
    explicit Memóriafájl(const QByteArray &bájtok)
        : m_fd(int(::memfd_create("zimzom-beallitasok", MFD_CLOEXEC)))
    {
        static qint64 sorszám = 0;
        const timespec idő[2] = {{++sorszám, 0}, {sorszám, 0}};
        if (m_fd < 0 || !mindet_írja(bájtok) || ::futimens(m_fd, idő) != 0) {
            bezár();
        }
    }
    ~Memóriafájl() { bezár(); }
    Memóriafájl(const Memóriafájl &) = delete;
    Memóriafájl &operator=(const Memóriafájl &) = delete;

    bool rendben() const { return m_fd >= 0; }
    QString név() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    bool mindet_írja(const QByteArray &bájtok)
    {
        qsizetype kész = 0;
        while (kész < bájtok.size()) {
            const ssize_t n = ::write(m_fd, bájtok.constData() + kész, size_t(bájtok.size() - kész));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            kész += n;
        }
        return true;
    }
    void bezár()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
};

using Mind = QMap<QString, QVariant>;

// Every entry of an INI text, as QSettings reads it. A line QSettings cannot
// make sense of (a comment, a line without "=", an unclosed section header)
// costs that line only: every value it did parse counts, as in a clean file.
// nullopt only when no in-memory file could be made.
std::optional<Mind> bejegyzései(const QByteArray &bájtok)
{
    const Memóriafájl f(bájtok);
    if (!f.rendben())
        return std::nullopt;
    QSettings s(f.név(), QSettings::IniFormat);
    Mind m;
    const QStringList kulcsok = s.allKeys();
    for (const QString &k : kulcsok)
        m.insert(k, s.value(k));
    if (s.status() == QSettings::AccessError)
        return std::nullopt;
    return m;
}

// QVariant's == tells some values read back intact apart (a NaN, a type
// without an equality operator); their serialized forms do not.
bool egyforma(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    if (a.metaType() != b.metaType())
        return false;
    QByteArray x, y;
    QDataStream sx(&x, QIODevice::WriteOnly), sy(&y, QIODevice::WriteOnly);
    sx << a;
    sy << b;
    return sx.status() == QDataStream::Ok && sy.status() == QDataStream::Ok && x == y;
}

bool egyformák(const Mind &a, const Mind &b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend(); ++i, ++j) {
        if (i.key() != j.key() || !egyforma(i.value(), j.value()))
            return false;
    }
    return true;
}

// The text QSettings writes for `bájtok` with the given entries of our
// section set, made on a copy in `mappa` (where the real file is replaced,
// so it is writable when a save can succeed at all). The copy has a name of
// its own that is never read as the settings, and it goes before returning.
std::optional<QByteArray> qsettings_írja(const QByteArray &bájtok, const QString &mappa, const QString &név,
                                         const QVector<std::pair<QString, QString>> &bejegyzések)
{
    QTemporaryFile másolat(QDir(mappa).filePath(QStringLiteral(".") + név + QStringLiteral(".mentes.XXXXXX")));
    if (!másolat.open() || másolat.write(bájtok) != bájtok.size() || !másolat.flush())
        return std::nullopt;
    const QString útvonal = másolat.fileName();
    {
        QSettings s(útvonal, QSettings::IniFormat);
        s.beginGroup(BeállításTár::szakasz);
        for (const auto &[kulcs, érték] : bejegyzések)
            s.setValue(kulcs, érték);
        s.endGroup();
        s.sync();
        if (s.status() == QSettings::AccessError)
            return std::nullopt;
    }
    // QSettings replaced the copy by a new file under the same name.
    QFile kész(útvonal);
    if (!kész.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray új = kész.readAll();
    if (kész.error() != QFileDevice::NoError)
        return std::nullopt;
    return új;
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
        // Where QSettings keeps this program's file, without reading it: a
        // QSettings object reads its files as it is made, so the one asked
        // is the maker's own file (which nothing writes), and the program's
        // file lies in the maker's folder beside it.
        const QFileInfo szervezeté(QSettings(QSettings::IniFormat, QSettings::UserScope, szervezet).fileName());
        return szervezeté.path() + QLatin1Char('/') + szervezet + QLatin1Char('/') + név() + QLatin1Char('.')
            + szervezeté.suffix();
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
    const std::optional<Mind> mind = bejegyzései(*bájtok);
    if (!mind)
        return std::nullopt;
    const QString előtag = szakasz + QLatin1Char('/');
    Bejegyzések b;
    for (auto it = mind->cbegin(); it != mind->cend(); ++it) {
        if (it.key().startsWith(előtag) && !it.key().sliced(előtag.size()).contains(QLatin1Char('/')))
            b.insert(it.key().sliced(előtag.size()), it.value());
    }
    return b;
}

bool BeállításTár::ment(const QVector<std::pair<QString, QString>> &bejegyzések) const
{
    const QString fájl = útvonal();
    // A file that cannot be read cannot be merged with: rewriting it would
    // lose whatever it holds, so it is left alone.
    const std::optional<QByteArray> bájtok = tartalom(fájl);
    if (!bájtok)
        return false;
    const std::optional<Mind> előtte = bejegyzései(*bájtok);
    if (!előtte)
        return false;
    Mind várt = *előtte;
    for (const auto &[kulcs, érték] : bejegyzések)
        várt.insert(szakasz + QLatin1Char('/') + kulcs, érték);

    const QFileInfo cél_adatai(fájl);
    if (!QDir().mkpath(cél_adatai.absolutePath()))
        return false;
    const std::optional<QByteArray> új = qsettings_írja(*bájtok, cél_adatai.absolutePath(), cél_adatai.fileName(),
                                                         bejegyzések);
    // QSettings can write what it cannot read back (a key ending in "/"
    // comes out with a trailing backslash, which it then rejects). A file
    // that does not give back every entry, ours and the others, would cost
    // them at the next start, so the old one stays.
    if (!új)
        return false;
    const std::optional<Mind> utána = bejegyzései(*új);
    if (!utána || !egyformák(*utána, várt))
        return false;

    // Replaced in one step: a write that fails half-way leaves the old file.
    QSaveFile cél(fájl);
    if (!cél.open(QIODevice::WriteOnly))
        return false;
    cél.write(*új);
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
