// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_fuzz_korpusz.h"

#include "beallitas_vizsgalat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// There is one row per file in the two subfolders of the corpus path defined at build time. Files
// are listed by name, so row order is stable.
void tst_fuzz_korpusz::visszajatszas_data()
{
    QTest::addColumn<QString>("fájl");
    const QDir korpusz(QStringLiteral(ZIMZOM_FUZZ_KORPUSZ));
    for (const QString &mappa : {QStringLiteral("beallitas"), QStringLiteral("regresszio")}) {
        const QDir d(korpusz.filePath(mappa));
        for (const QString &név : d.entryList(QDir::Files, QDir::Name))
            QTest::addRow("%s/%s", qPrintable(mappa), qPrintable(név)) << d.filePath(név);
    }
}

void tst_fuzz_korpusz::visszajatszas()
{
    QFETCH(QString, fájl);
    QFile f(fájl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTemporaryDir mappa;
    QVERIFY(mappa.isValid());
    // Each input is checked in its own temporary folder, and every rule it broke is returned as
    // text. An empty list passes.
    const QStringList hibák = beállítás_vizsgálat(f.readAll(), mappa.path());
    QVERIFY2(hibák.isEmpty(), qPrintable(hibák.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_fuzz_korpusz)
