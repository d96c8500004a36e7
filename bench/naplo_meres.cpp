// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history's costs, in process, on a file in a private folder:
// writing one answer (its own transaction), choosing the next task with the
// repetition on (misses every fifth task, so repeats are always due), and
// opening the map of the facts over 100 000 answers. Prints medians and the
// slowest run; the goals are reported, not enforced.
//
//   bench_naplo [answers] [map]   (default 1000; "map": the map alone)
#include "meres_seged.h"

#include "frm_haladas.h"
#include "jatek.h"
#include "valasz_naplo.h"
#include "veletlen.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <random>

namespace {

using mérés::óra;

class MagosVéletlen final : public VéletlenForrás
{
public:
    float húz() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_gép); }

private:
    std::mt19937 m_gép{20261213};
};

Válasz válasz(int i, const QDateTime &kezdet)
{
    Válasz v;
    v.mikor = kezdet.addSecs(7 * i);
    v.tény = {i % 3 != 0, 1 + i % 10, 1 + (i / 10) % 10};
    v.hiányzó = 4;
    v.adott = v.tény.szorzandó * v.tény.szorzó + (i % 5 == 0);
    v.jó = i % 5 != 0;
    v.első = true;
    v.másodperc = 3.5;
    return v;
}

void sor(const char *mi, const mérés::Eloszlás &e, const char *cél)
{
    std::printf("%-44s %6zu %9.3f %9.3f %9.3f   %s\n", mi, e.n, e.medián, e.p99, e.legnagyobb, cél);
}

// n answers over the last days, written the fast way: one transaction, as
// a merge of histories would.
void feltölt(const QString &út, int n)
{
    {
        ValaszNaplo napló(út);
        napló.ír(válasz(0, QDateTime::currentDateTimeUtc()));  // the schema
    }
    const QString név = QStringLiteral("feltöltés");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), név);
        db.setDatabaseName(út);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO valasz VALUES (?, 'mérés', ?, ?, ?, ?, 4, ?, ?, 1, 3.5, 'húzás')"));
        const QDateTime kezdet = QDateTime::currentDateTimeUtc().addDays(-30);
        for (int i = 1; i < n; ++i) {
            const Válasz v = válasz(i, kezdet.addSecs(i * 20));
            q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            q.addBindValue(v.mikor.toString(Qt::ISODateWithMs));
            q.addBindValue(v.tény.szorzás ? QStringLiteral("szorzás") : QStringLiteral("osztás"));
            q.addBindValue(v.tény.szorzandó);
            q.addBindValue(v.tény.szorzó);
            q.addBindValue(v.adott);
            q.addBindValue(v.jó ? 1 : 0);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(név);
}

}  // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir &mappa = mérés::saját_beállítások();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;

    std::printf("%-44s %6s %9s %9s %9s   %s\n", "ms", "runs", "median", "p99", "slowest", "goal");

    const bool csak_térkép = argc > 2 && qstrcmp(argv[2], "map") == 0;

    // Writing one answer.
    if (!csak_térkép) {
        ValaszNaplo napló(mappa.filePath(QStringLiteral("iras.sqlite")));
        const QDateTime kezdet = QDateTime::currentDateTimeUtc();
        // The first answer loads the SQLite driver, makes the file and its
        // table: once per run.
        const double c0 = mérés::szál_ms();
        const auto t0 = óra::now();
        napló.ír(válasz(0, kezdet));
        std::printf("%-44s %6d %9.3f %9s %9s   CPU %.3f ms\n", "the first answer (driver, new file)", 1,
                    mérés::ms(óra::now() - t0), "", "", mérés::szál_ms() - c0);
        for (int i = 1; i < 20; ++i)  // warms the cache
            napló.ír(válasz(i, kezdet));
        std::vector<double> idők, cpu;
        for (int i = 0; i < n; ++i) {
            const double c0 = mérés::szál_ms();
            const auto t0 = óra::now();
            napló.ír(válasz(20 + i, kezdet));
            idők.push_back(mérés::ms(óra::now() - t0));
            cpu.push_back(mérés::szál_ms() - c0);
        }
        sor("writing one answer", mérés::eloszlás(idők), "median < 1, slowest < 16");
        sor("  its CPU time", mérés::eloszlás(cpu), "");
    }

    // The next task with the repetition on, over a history of 10 000
    // answers from earlier days; the answer itself is written too.
    if (!csak_térkép) {
        const QString út = mappa.filePath(QStringLiteral("ismetles.sqlite"));
        feltölt(út, 10000);
        auto napló = std::make_shared<ValaszNaplo>(út);
        Beállítások beállítások;
        QDateTime most = QDateTime::currentDateTimeUtc();
        Jatek játék({[&most] { return most; }, std::make_shared<MagosVéletlen>(),
                     [&beállítások] { return beállítások; }, napló, [] { return true; }});
        játék.indul();
        std::vector<double> választás, választás_cpu, egész;
        for (int i = 0; i < n; ++i) {
            const double c0 = mérés::szál_ms();
            const auto t0 = óra::now();
            játék.új_feladat();
            választás.push_back(mérés::ms(óra::now() - t0));
            választás_cpu.push_back(mérés::szál_ms() - c0);
            // A wrong answer every fifth task, then the right one.
            const int rés = játék.feladvány().hiányzó;
            const auto t1 = óra::now();
            if (i % 5 == 0) {
                játék.ledob(rés, (játék.helyes_csempe() + 1) % játék.csempék_száma());
                játék.ellenőriz();
            }
            játék.ledob(játék.feladvány().hiányzó, játék.helyes_csempe());
            játék.ellenőriz();  // makes the next task: measured above on the next round
            egész.push_back(mérés::ms(óra::now() - t1));
            most = most.addSecs(5);
        }
        sor("choosing the next task, repetition on", mérés::eloszlás(választás), "median < 1, slowest < 16");
        sor("  its CPU time", mérés::eloszlás(választás_cpu), "");
        sor("  answering it (write + next task)", mérés::eloszlás(egész), "");
    }

    // The map over 100 000 answers: reading them, then the whole window.
    {
        const QString út = mappa.filePath(QStringLiteral("terkep.sqlite"));
        feltölt(út, 100000);
        std::vector<double> olvasás, ablak, ablak_cpu;
        const int körök = csak_térkép ? 41 : 11;
        for (int i = 0; i < körök; ++i) {
            ValaszNaplo napló(út);
            auto t0 = óra::now();
            const NaplóKép k = napló.kép(QDate::currentDate());
            olvasás.push_back(mérés::ms(óra::now() - t0));
            if (k.mind.feladatok < 100000)
                std::fprintf(stderr, "only %d answers read\n", k.mind.feladatok);
            ValaszNaplo másik(út);
            const double c0 = mérés::szál_ms();
            t0 = óra::now();
            frm_haladas térkép(másik, Beállítások(), QDateTime::currentDateTime());
            térkép.show();
            QCoreApplication::processEvents();
            ablak.push_back(mérés::ms(óra::now() - t0));
            ablak_cpu.push_back(mérés::szál_ms() - c0);
        }
        sor("the history of 100 000 answers read", mérés::eloszlás(olvasás), "");
        sor("the map opened over 100 000 answers", mérés::eloszlás(ablak), "< 100");
        sor("  its CPU time", mérés::eloszlás(ablak_cpu), "");
    }
    return 0;
}
