// SPDX-License-Identifier: GPL-3.0-or-later
// No number is ever clipped: under every practice setting, on a landscape and
// a portrait screen, every number of the task row and of the tiles fits
// inside its box at the size it is drawn, task after task. Small maxima are
// the hard case: the row is fitted once per task for all its numbers, and a
// one-table product or a distractor can be longer than the maximum's square.
#include "beallitas_kapcsolo.h"
#include "beallitas_kezelo.h"
#include "form_szorzotabla.h"
#include "kepdoboz.h"
#include "mag_veletlen.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QTest>


namespace {

constexpr int feladatok = 40;

// Whether the number `doboz` shows lies inside it at the size it is drawn,
// measured as the toolkit lays the text out.
QString kilóg(const KepDoboz *doboz)
{
    const QString szöveg = doboz->látható_szöveg();
    if (szöveg.isEmpty())
        return {};
    const QFontMetricsF m(doboz->font());
    const double sz = twips::twipre(m.horizontalAdvance(szöveg));
    const double ma = twips::twipre(m.height());
    if (sz <= doboz->belső_szélesség() && ma <= doboz->belső_magasság())
        return {};
    return QStringLiteral("'%1' at %2 pt is %3×%4 twips in a %5×%6 box")
        .arg(szöveg)
        .arg(doboz->font().pointSizeF())
        .arg(sz)
        .arg(ma)
        .arg(doboz->belső_szélesség())
        .arg(doboz->belső_magasság());
}

}  // namespace

class tst_szamok_dobozban : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { twips::képernyő_helyett(QSizeF()); }
    void minden_szam_befer_data();
    void minden_szam_befer();
};

void tst_szamok_dobozban::minden_szam_befer_data()
{
    QTest::addColumn<QSizeF>("képernyő");  // pixels
    QTest::addColumn<int>("tábla");        // 0: random practice
    QTest::addColumn<int>("maximum");
    for (const QSizeF &képernyő : {QSizeF(1024, 768), QSizeF(768, 1024)}) {
        const QString hol = QStringLiteral("%1×%2").arg(képernyő.width()).arg(képernyő.height());
        for (const int maximum : {3, 10, 20}) {
            for (int tábla = 0; tábla <= 9; ++tábla) {
                const QString mi = tábla ? QStringLiteral("table %1").arg(tábla) : QStringLiteral("random");
                QTest::addRow("%s, %s, maximum %d", qPrintable(hol), qPrintable(mi), maximum)
                    << képernyő << tábla << maximum;
            }
        }
    }
}

void tst_szamok_dobozban::minden_szam_befer()
{
    QFETCH(QSizeF, képernyő);
    QFETCH(int, tábla);
    QFETCH(int, maximum);
    twips::képernyő_helyett(QSizeF(twips::twipre(képernyő.width()), twips::twipre(képernyő.height())));
    BeallitasKezelo beállítások{BeállításTár()};
    gratulációt_kapcsol(beállítások, false);
    gyakorlást_állít(beállítások, tábla, maximum);
    válaszszámot_állít(beállítások, 6);
    form_szorzotabla::Kellékek k = form_szorzotabla::valódi_kellékek();
    k.sípoló = [] {};
    k.véletlen = std::make_shared<MagVéletlen>();
    form_szorzotabla a(beállítások, k);
    const auto rés = [&a] { return a.feladvány().hiányzó; };
    for (int f = 0; f < feladatok; ++f) {
        const QString feladat = a.feladvány().helyes;
        for (int i = 0; i < 5; ++i) {
            const QString hiba = kilóg(a.feladat_elem(i));
            QVERIFY2(hiba.isEmpty(), qPrintable(feladat + QStringLiteral(": element ") + hiba));
        }
        // The answer in the gap, drawn at the row's size.
        a.ledob(rés(), a.csempe(a.játék().helyes_csempe()));
        const QString rés_hiba = kilóg(a.feladat_elem(rés()));
        QVERIFY2(rés_hiba.isEmpty(), qPrintable(feladat + QStringLiteral(": gap ") + rés_hiba));
        a.feladatra_kattint(rés());
        for (int i = 0; i < a.csempék_száma(); ++i) {
            const QString hiba = kilóg(a.csempe(i));
            QVERIFY2(hiba.isEmpty(), qPrintable(feladat + QStringLiteral(": tile ") + hiba));
        }
        a.új_játék();
    }
}

QTEST_MAIN(tst_szamok_dobozban)
#include "tst_szamok_dobozban.moc"
