// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history: one row per judged answer in a per-user SQLite file,
// so a teacher can read it with the usual tools and histories from several
// computers merge by the union of their rows (each row has its own UUID).
// The file is opened at the first write or read, never at start-up. Nothing
// here stops play: whatever goes wrong is said once, in one sentence, and
// the rows that could not be written wait in memory for the next try.
#pragma once

#include "teny.h"

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <memory>

class QSqlError;
class QSqlQuery;

// What can go wrong with the history file.
enum class NaplóGond { nem_nyitható, írásvédett, foglalt, sérült, megtelt, újabb_séma, nem_írható };

// The facts' states and the counts of today and of all time.
struct NaplóKép
{
    TényTábla tábla;
    Számok ma;
    Számok mind;
};

class ValaszNaplo : public QObject
{
    Q_OBJECT

public:
    // The schema this program writes; it refuses to write into a newer one.
    static constexpr int séma_változat = 1;

    // The user's history: the data folder, under the program's name.
    static QString alapútvonal();

    explicit ValaszNaplo(QString útvonal = alapútvonal(), QObject *parent = nullptr);
    ~ValaszNaplo() override;

    // How long a write waits for another trainer writing the same file.
    void várakozás_beállít(int ms) { m_várakozás_ms = ms; }
    // At most this many pages of the file (0: no limit); a full disk in small.
    void lapkorlát_beállít(int lapok);

    // Records one answer in a transaction of its own, after any rows still
    // waiting. False when it had to wait in memory.
    bool ír(const Válasz &v);
    int várakozó() const { return int(m_várakozó.size()); }

    // Every row in time order; also the ones still waiting in memory.
    QVector<Válasz> sorok();
    // The facts' states and the counts of today (local day `ma`) and of all
    // time, in one pass over the rows.
    NaplóKép kép(const QDate &ma);

    // Deletes every row. False when the file could not be changed.
    bool töröl();

    QString útvonal() const { return m_útvonal; }
    bool nyitva() const { return m_nyitva; }
    // The sentences said so far, in order.
    QStringList mondatok() const { return m_mondatok; }
    // The name a damaged file was kept under, empty if none.
    QString félretéve() const { return m_félretéve; }

    static QString mondat(NaplóGond gond, const QString &félretett = QString());

signals:
    // Something went wrong; said once for each kind.
    void gond_van(const QString &mondat);

private:
    struct Sor
    {
        QString azonosító;
        Válasz válasz;
    };

    enum class Sema { jo, serult, hasznalhatatlan };
    bool megnyit();
    Sema sémát_ellenőriz();
    void bezár();
    bool kiír();
    bool kiírás_egyszer(bool &sérült);
    bool félretesz();
    void hibát_mond(const QSqlError &hiba, NaplóGond ha_más = NaplóGond::nem_írható);
    void mond(NaplóGond gond);
    bool sérülés(const QSqlError &hiba) const;

    QString m_útvonal;
    QString m_kapcsolat;
    QString m_gép;
    int m_várakozás_ms = 5000;
    int m_lapkorlát = 0;
    bool m_nyitva = false;
    bool m_újabb_séma = false;
    QVector<Sor> m_várakozó;
    QSet<NaplóGond> m_mondott;
    QStringList m_mondatok;
    QString m_félretéve;
};
