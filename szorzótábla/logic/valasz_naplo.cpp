// SPDX-License-Identifier: GPL-3.0-or-later
#include "valasz_naplo.h"

#include "beallitas_tar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>
#include <QVariant>

namespace {

// SQLite's primary result codes, as the driver reports them.
enum : int {
    sqlite_perm = 3,
    sqlite_busy = 5,
    sqlite_locked = 6,
    sqlite_readonly = 8,
    sqlite_corrupt = 11,
    sqlite_full = 13,
    sqlite_cantopen = 14,
    sqlite_notadb = 26,
};

const char *const séma =
    "CREATE TABLE IF NOT EXISTS valasz ("
    " azonosito TEXT PRIMARY KEY,"   // the row's own UUID
    " gep TEXT NOT NULL,"            // the computer's id
    " mikor TEXT NOT NULL,"          // UTC, ISO 8601 with milliseconds
    " muvelet TEXT NOT NULL,"        // szorzás or osztás
    " szorzando INTEGER NOT NULL,"
    " szorzo INTEGER NOT NULL,"
    " hianyzo INTEGER NOT NULL,"     // the hidden element: 0, 2 or 4
    " adott INTEGER NOT NULL,"       // the number in the gap
    " jo INTEGER NOT NULL,"
    " elso INTEGER NOT NULL,"        // the task's first check
    " masodperc REAL NOT NULL,"      // since the task appeared
    " mod TEXT NOT NULL)";           // how the tile came

// The computer's id: a hash of the machine id, so the id itself stays home.
QString gép_azonosító()
{
    QByteArray gép = QSysInfo::machineUniqueId();
    if (gép.isEmpty())
        gép = QSysInfo::machineHostName().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash("zimzom:" + gép, QCryptographicHash::Sha256).toHex().left(32));
}

int kód(const QSqlError &hiba)
{
    return hiba.nativeErrorCode().toInt();
}

QString időbélyeg(const QDateTime &mikor)
{
    return mikor.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace

QString ValaszNaplo::alapútvonal()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + BeállításTár::szervezet + QLatin1Char('/') + BeállításTár::programnév() + QStringLiteral("/naplo.sqlite");
}

ValaszNaplo::ValaszNaplo(QString útvonal, QObject *parent)
    : QObject(parent)
    , m_útvonal(std::move(útvonal))
    , m_kapcsolat(QStringLiteral("zimzom_naplo_%1").arg(quintptr(this), 0, 16))
{
}

ValaszNaplo::~ValaszNaplo()
{
    // One last try for rows that waited, e.g. behind another trainer's lock,
    // but the program ends at once: no long wait for that lock.
    if (!m_várakozó.isEmpty()) {
        if (m_nyitva) {
            QSqlQuery q(QSqlDatabase::database(m_kapcsolat, false));
            q.exec(QStringLiteral("PRAGMA busy_timeout=300"));
        }
        kiír();
    }
    bezár();
}

QString ValaszNaplo::mondat(NaplóGond gond, const QString &félretett)
{
    switch (gond) {
    case NaplóGond::nem_nyitható:
        return QStringLiteral("Az eredmények naplóját nem lehet megnyitni, ezért ebben a játékban nem mentődnek a "
                              "válaszok, de a játék megy tovább.");
    case NaplóGond::írásvédett:
        return QStringLiteral("Az eredmények naplója írásvédett, ezért az új válaszok nem mentődnek, de a játék "
                              "megy tovább.");
    case NaplóGond::foglalt:
        return QStringLiteral("Az eredmények naplóját most egy másik futó szorzótábla írja, ezért a válaszok "
                              "később kerülnek bele; a játék megy tovább.");
    case NaplóGond::sérült:
        return QStringLiteral("Az eredmények naplója megsérült: félretettük %1 néven, és újat kezdtünk; a játék "
                              "megy tovább.")
            .arg(QFileInfo(félretett).fileName());
    case NaplóGond::megtelt:
        return QStringLiteral("Megtelt a lemez, ezért az új válaszok nem férnek az eredmények naplójába; amíg a "
                              "program fut, megőrzi őket, és a játék megy tovább.");
    case NaplóGond::újabb_séma:
        return QStringLiteral("Az eredmények naplóját a program egy újabb változata írta, ezért ez a változat nem "
                              "ír bele; a játék megy tovább.");
    case NaplóGond::nem_írható:
        return QStringLiteral("Az eredmények naplójába most nem lehet írni, ezért a válaszok később kerülnek "
                              "bele; a játék megy tovább.");
    }
    return {};
}

void ValaszNaplo::mond(NaplóGond gond)
{
    if (m_mondott.contains(gond))
        return;
    m_mondott.insert(gond);
    const QString szöveg = mondat(gond, m_félretéve);
    m_mondatok << szöveg;
    emit gond_van(szöveg);
}

bool ValaszNaplo::sérülés(const QSqlError &hiba) const
{
    return kód(hiba) == sqlite_corrupt || kód(hiba) == sqlite_notadb;
}

void ValaszNaplo::hibát_mond(const QSqlError &hiba, NaplóGond ha_más)
{
    switch (kód(hiba)) {
    case sqlite_busy:
    case sqlite_locked:
        mond(NaplóGond::foglalt);
        break;
    case sqlite_readonly:
    case sqlite_perm:
        mond(NaplóGond::írásvédett);
        break;
    case sqlite_full:
        mond(NaplóGond::megtelt);
        break;
    case sqlite_cantopen:
        mond(NaplóGond::nem_nyitható);
        break;
    default:
        mond(ha_más);
    }
}

bool ValaszNaplo::megnyit()
{
    if (m_nyitva)
        return true;
    const QFileInfo fájl(m_útvonal);
    if (!QDir().mkpath(fájl.absolutePath()) || fájl.isDir()) {
        mond(NaplóGond::nem_nyitható);
        return false;
    }
    // A damaged file is set aside once, and a new one made in its place.
    for (int próba = 0; próba < 2; ++próba) {
        {
            QSqlDatabase db = QSqlDatabase::contains(m_kapcsolat)
                ? QSqlDatabase::database(m_kapcsolat, false)
                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_kapcsolat);
            if (!db.isValid()) {
                mond(NaplóGond::nem_nyitható);
                return false;
            }
            db.setDatabaseName(m_útvonal);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_várakozás_ms));
            if (!db.open()) {
                hibát_mond(db.lastError(), NaplóGond::nem_nyitható);
                return false;
            }
        }
        m_nyitva = true;
        const Sema séma = sémát_ellenőriz();
        if (séma == Sema::jo)
            return true;
        bezár();
        if (séma == Sema::hasznalhatatlan || !félretesz())
            return false;
    }
    return false;
}

ValaszNaplo::Sema ValaszNaplo::sémát_ellenőriz()
{
    QSqlDatabase db = QSqlDatabase::database(m_kapcsolat, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        if (sérülés(q.lastError()))
            return Sema::serult;
        hibát_mond(q.lastError(), NaplóGond::nem_nyitható);
        return Sema::hasznalhatatlan;
    }
    const int változat = q.value(0).toInt();
    q.finish();
    if (változat > séma_változat) {
        m_újabb_séma = true;
        mond(NaplóGond::újabb_séma);
        return Sema::jo;  // still readable
    }
    // A write-ahead log lets a second trainer read while one writes. A
    // read-only file cannot switch; that is said at the first write.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.finish();
    // In WAL mode this syncs at checkpoints, not at every answer: a power cut
    // may cost the last answers, never the file.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Few pages of its own: a write needs only the edge of the table and its
    // index, and a long session must not grow by a cache.
    q.exec(QStringLiteral("PRAGMA cache_size=-256"));
    if (m_lapkorlát > 0)
        q.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(m_lapkorlát));
    if (változat == 0) {
        // A new file (or one that a write never reached): the table, its
        // index and the version in one transaction.
        const bool kész = db.transaction() && q.exec(QString::fromLatin1(séma))
            // In time order with what the map reads: the map reads the
            // index alone, never the rows.
            && q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS valasz_mikor ON valasz(mikor, muvelet, szorzando, "
                                     "szorzo, jo, elso)"))
            && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(séma_változat)) && db.commit();
        if (!kész) {
            const QSqlError hiba = q.lastError().isValid() ? q.lastError() : db.lastError();
            db.rollback();
            if (sérülés(hiba))
                return Sema::serult;
            hibát_mond(hiba);
            // Read-only or locked: whatever is in it can still be read.
            const bool olvasható =
                kód(hiba) == sqlite_readonly || kód(hiba) == sqlite_busy || kód(hiba) == sqlite_locked;
            return olvasható ? Sema::jo : Sema::hasznalhatatlan;
        }
    }
    return Sema::jo;
}

void ValaszNaplo::bezár()
{
    if (QSqlDatabase::contains(m_kapcsolat)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_kapcsolat, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_kapcsolat);
    }
    m_nyitva = false;
}

bool ValaszNaplo::félretesz()
{
    bezár();
    const QString tő = m_útvonal + QStringLiteral(".serult-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString új = tő;
    for (int i = 2; QFileInfo::exists(új); ++i)
        új = tő + QStringLiteral("-%1").arg(i);
    // Kept, never deleted: somebody may still get the rows out of it.
    if (!QFile::rename(m_útvonal, új)) {
        mond(NaplóGond::nem_nyitható);
        return false;
    }
    for (const QString vég : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(m_útvonal + vég))
            QFile::rename(m_útvonal + vég, új + vég);
    }
    m_félretéve = új;
    mond(NaplóGond::sérült);
    return true;
}

void ValaszNaplo::lapkorlát_beállít(int lapok)
{
    m_lapkorlát = lapok;
    if (m_nyitva) {
        QSqlQuery q(QSqlDatabase::database(m_kapcsolat, false));
        q.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(lapok > 0 ? lapok : 1073741823));
    }
}

bool ValaszNaplo::ír(const Válasz &v)
{
    m_várakozó.append({QUuid::createUuid().toString(QUuid::WithoutBraces), v});
    return kiír();
}

bool ValaszNaplo::kiír()
{
    if (m_újabb_séma) {
        mond(NaplóGond::újabb_séma);
        return false;
    }
    if (!megnyit())
        return false;
    if (m_újabb_séma)
        return false;
    bool sérült = false;
    if (kiírás_egyszer(sérült))
        return true;
    // A damaged file goes aside and the rows go into a new one.
    if (sérült) {
        return félretesz() && megnyit() && !m_újabb_séma && kiírás_egyszer(sérült);
    }
    return false;
}

bool ValaszNaplo::kiírás_egyszer(bool &sérült)
{
    if (m_gép.isEmpty())
        m_gép = gép_azonosító();
    QSqlDatabase db = QSqlDatabase::database(m_kapcsolat, false);
    QSqlQuery q(db);
    // IMMEDIATE takes the write lock at once, so a second trainer's write is
    // waited for (busy timeout) instead of failing half way.
    bool kész = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    QSqlError hiba = q.lastError();
    if (kész) {
        kész = q.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO valasz (azonosito, gep, mikor, muvelet, szorzando, szorzo, hianyzo, adott, jo, "
            "elso, masodperc, mod) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; kész && i < m_várakozó.size(); ++i) {
            const Sor &s = m_várakozó[i];
            const Válasz &v = s.válasz;
            q.addBindValue(s.azonosító);
            q.addBindValue(m_gép);
            q.addBindValue(időbélyeg(v.mikor));
            q.addBindValue(v.tény.szorzás ? QStringLiteral("szorzás") : QStringLiteral("osztás"));
            q.addBindValue(v.tény.szorzandó);
            q.addBindValue(v.tény.szorzó);
            q.addBindValue(v.hiányzó);
            q.addBindValue(v.adott);
            q.addBindValue(v.jó ? 1 : 0);
            q.addBindValue(v.első ? 1 : 0);
            q.addBindValue(v.másodperc);
            q.addBindValue(elhelyezés_neve(v.mód));
            kész = q.exec();
        }
        if (!kész)
            hiba = q.lastError();
        q.finish();
        if (kész) {
            kész = q.exec(QStringLiteral("COMMIT"));
            if (!kész)
                hiba = q.lastError();
        }
        if (!kész) {
            QSqlQuery vissza(db);
            vissza.exec(QStringLiteral("ROLLBACK"));
        }
    }
    if (kész) {
        m_várakozó.clear();
        return true;
    }
    sérült = sérülés(hiba);
    if (!sérült)
        hibát_mond(hiba);
    return false;
}

QVector<Válasz> ValaszNaplo::sorok()
{
    QVector<Válasz> eredmény;
    bool sérült = false;
    if (megnyit()) {
        QSqlQuery q(QSqlDatabase::database(m_kapcsolat, false));
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT mikor, muvelet, szorzando, szorzo, hianyzo, adott, jo, elso, masodperc, "
                                  "mod FROM valasz ORDER BY mikor, rowid"))) {
            while (q.next()) {
                Válasz v;
                v.mikor = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs).toUTC();
                v.tény = {q.value(1).toString() == QStringLiteral("szorzás"), q.value(2).toInt(), q.value(3).toInt()};
                v.hiányzó = q.value(4).toInt();
                v.adott = q.value(5).toInt();
                v.jó = q.value(6).toInt() != 0;
                v.első = q.value(7).toInt() != 0;
                v.másodperc = q.value(8).toDouble();
                v.mód = elhelyezés_névből(q.value(9).toString());
                eredmény.append(v);
            }
        } else {
            sérült = sérülés(q.lastError());
        }
    }
    if (sérült)
        félretesz();
    for (const Sor &s : qAsConst(m_várakozó))
        eredmény.append(s.válasz);
    return eredmény;
}

namespace {

// The local day of a UTC moment. The offset from UTC is asked once for each
// hour of the history: asking the time zone for every row would cost more
// than everything else the map does, and offsets change on the hour.
class HelyiNap
{
public:
    QDate nap(qint64 ms)
    {
        const qint64 óra = ms / 3600000;
        auto it = m_eltolás.constFind(óra);
        if (it == m_eltolás.cend())
            it = m_eltolás.insert(óra, QDateTime::fromMSecsSinceEpoch(óra * 3600000, Qt::UTC).toLocalTime().offsetFromUtc());
        return QDate::fromJulianDay((ms + it.value() * qint64(1000)) / 86400000 + 2440588);
    }

private:
    QHash<qint64, int> m_eltolás;
};

}  // namespace

NaplóKép ValaszNaplo::kép(const QDate &ma)
{
    NaplóKép k;
    auto hozzáad = [&](const Válasz &v, const QDate &nap) {
        k.tábla.hozzáad(v, nap);
        k.mind.hozzáad(v);
        if (nap == ma)
            k.ma.hozzáad(v);
    };
    bool sérült = false;
    if (megnyit()) {
        QSqlQuery q(QSqlDatabase::database(m_kapcsolat, false));
        q.setForwardOnly(true);
        // Two numbers a row: the time in milliseconds, worked out by SQLite,
        // and the fact with its judgement packed in bits. Each value the
        // driver hands over costs more than the rest of a row's work.
        if (q.exec(QStringLiteral(
                "SELECT CAST(round((julianday(mikor) - 2440587.5) * 86400000.0) AS INTEGER),"
                " (muvelet = 'szorzás') | (szorzando << 1) | (szorzo << 10) | (jo << 19) | (elso << 20)"
                " FROM valasz ORDER BY mikor"))) {
            HelyiNap helyi;
            Válasz v;
            while (q.next()) {
                const qint64 ms = q.value(0).toLongLong();
                const int bitek = q.value(1).toInt();
                v.mikor = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
                v.tény = {(bitek & 1) != 0, (bitek >> 1) & 0x1ff, (bitek >> 10) & 0x1ff};
                v.jó = (bitek >> 19) & 1;
                v.első = (bitek >> 20) & 1;
                hozzáad(v, helyi.nap(ms));
            }
        } else {
            sérült = sérülés(q.lastError());
        }
    }
    if (sérült)
        félretesz();
    for (const Sor &s : qAsConst(m_várakozó))
        hozzáad(s.válasz, s.válasz.mikor.toLocalTime().date());
    return k;
}

bool ValaszNaplo::töröl()
{
    m_várakozó.clear();
    if (!megnyit())
        return false;
    if (m_újabb_séma) {
        mond(NaplóGond::újabb_séma);
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_kapcsolat, false));
    if (!q.exec(QStringLiteral("DELETE FROM valasz"))) {
        hibát_mond(q.lastError());
        return false;
    }
    return true;
}
