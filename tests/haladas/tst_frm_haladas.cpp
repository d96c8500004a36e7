// SPDX-License-Identifier: GPL-3.0-or-later
// The "Haladás" window over a history on a real file: the grid of the
// settings in force with each state's mark and colour, what a screen reader
// hears in a cell, the counts and the most-missed facts, the CSV read back,
// the printout as a PDF, and clearing only after a yes.
#include "frm_haladas.h"
#include "haladas.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime ma(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Each answer is dated `nap` days from `ma`, shifted six hours back and one more minute forward
// per call. The minutes keep the answers strictly ordered by call order. `perc` is static, so it
// keeps counting across every init() of the run.
Válasz válasz(const Tény &tény, int nap, bool jó, bool első = true)
{
    static int perc = 0;
    Válasz v;
    v.mikor = ma.addDays(nap).addSecs(60 * ++perc - 6 * 3600);
    v.tény = tény;
    v.jó = jó;
    v.első = első;
    return v;
}

}  // namespace

class tst_frm_haladas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void racs_es_felolvasas();
    void egy_tabla();
    void csv_visszaolvasva();
    void nyomtatas_pdf_be();
    void torles_csak_igenre();

private:
    std::unique_ptr<QTemporaryDir> m_mappa;
    std::unique_ptr<ValaszNaplo> m_napló;
    QString m_csv;
    bool m_igen = false;
    // There are three callbacks, in order: the CSV path, where an empty path means cancelled; the
    // yes/no for clearing; and a printer setup. The printer setup sends output to a PDF in the
    // temporary folder and reports acceptance.
    frm_haladas::Kérdések kérdések()
    {
        return {[this](QWidget *) { return m_csv; }, [this](QWidget *) { return m_igen; },
                [this](QWidget *, QPrinter &p) {
                    p.setOutputFormat(QPrinter::PdfFormat);
                    p.setOutputFileName(m_mappa->filePath(QStringLiteral("terkep.pdf")));
                    return true;
                }};
    }
};

// Every test gets a fresh temporary folder and answer log, so no history leaks between tests.
void tst_frm_haladas::init()
{
    m_mappa = std::make_unique<QTemporaryDir>();
    m_napló = std::make_unique<ValaszNaplo>(m_mappa->filePath(QStringLiteral("naplo.sqlite")));
    // 7·8: missed twice, right since; 3·4 known; 56:8 missed; 2·2 learning.
    for (const Válasz &v : {válasz({true, 7, 8}, -2, false), válasz({true, 7, 8}, -2, true, false),
                            válasz({true, 7, 8}, -1, false), válasz({true, 7, 8}, -1, true, false),
                            válasz({true, 7, 8}, 0, true), válasz({true, 3, 4}, -1, true),
                            válasz({true, 3, 4}, 0, true), válasz({false, 7, 8}, 0, false),
                            válasz({true, 2, 2}, 0, true)})
        QVERIFY(m_napló->ír(v));
    m_csv = m_mappa->filePath(QStringLiteral("haladas.csv"));
    m_igen = false;
}

void tst_frm_haladas::racs_es_felolvasas()
{
    Beállítások b;  // random up to 10
    frm_haladas ablak(*m_napló, b, ma, kérdések());
    ablak.show();
    QTableWidget *szorzás = ablak.rács(true);
    QCOMPARE(szorzás->rowCount(), 10);
    QCOMPARE(szorzás->columnCount(), 10);
    QCOMPARE(ablak.rács(false)->rowCount(), 10);

    struct Cella { int sor, oszlop; QString jel; QColor szín; };
    // Cells are indexed by factor − 1. So 7·8 sits at row 6, column 7, and 3·4 at row 2, column 3.
    // 1·1 was never asked, so its cell is blank and white.
    for (const Cella &c : {Cella{6, 7, QStringLiteral("•"), QColor(250, 225, 140)},
                           Cella{2, 3, QStringLiteral("✓"), QColor(170, 225, 170)},
                           Cella{0, 0, QString(), QColor(Qt::white)}}) {
        QCOMPARE(szorzás->item(c.sor, c.oszlop)->text(), c.jel);
        QCOMPARE(szorzás->item(c.sor, c.oszlop)->background().color(), c.szín);
    }
    // 56:8 lands in the same cell on the division grid, indexed by quotient 7 and divisor 8.
    QCOMPARE(ablak.rács(false)->item(6, 7)->text(), QStringLiteral("✗"));
    QCOMPARE(szorzás->item(7, 6)->text(), QString());  // 8·7 is a fact of its own

    // What a screen reader gets from the table's cell.
    QAccessibleInterface *tábla = QAccessible::queryAccessibleInterface(szorzás);
    QVERIFY(tábla && tábla->tableInterface());
    QAccessibleInterface *cella = tábla->tableInterface()->cellAt(6, 7);
    QVERIFY(cella);
    QCOMPARE(cella->text(QAccessible::Name), QStringLiteral("7 szorozva 8: kétszer hibázva, utoljára jó, tanulja"));
    QAccessibleInterface *osztás = QAccessible::queryAccessibleInterface(ablak.rács(false));
    QCOMPARE(osztás->tableInterface()->cellAt(6, 7)->text(QAccessible::Name),
             QStringLiteral("56 osztva 8: egyszer hibázva, utoljára rossz, hibás"));

    // Today's first answers are 7·8 right, 3·4 right, 56:8 wrong and 2·2 right, so 4 tasks, 3
    // right and 1 miss. Overall there are seven first answers, 4 right and 3 wrong. The two
    // retries, marked as not first, are not counted.
    QCOMPARE(ablak.számok()->text(), QStringLiteral("Ma: 4 feladat, 3 elsőre jó, 1 hiba.   "
                                                    "Összesen: 7 feladat, 4 elsőre jó, 3 hiba."));
    QCOMPARE(ablak.legtöbb_hiba()->text(), QStringLiteral("Legtöbbször hibázott: 7·8 (kétszer), 56:8 (egyszer)"));
}

void tst_frm_haladas::egy_tabla()
{
    Beállítások b;
    QVERIFY(b.index_beállít(Beállítás::gyakorlás, 0));
    QVERIFY(b.index_beállít(Beállítás::tábla, 7));  // the table of 8
    frm_haladas ablak(*m_napló, b, ma, kérdések());
    QTableWidget *r = ablak.rács(true);
    QCOMPARE(r->rowCount(), 10);
    // With the table of 8 chosen, each grid has one column, and its rows are the factors 1 to 10.
    QCOMPARE(r->columnCount(), 1);
    QCOMPARE(r->horizontalHeaderItem(0)->text(), QStringLiteral("8"));
    QCOMPARE(r->item(6, 0)->text(), QStringLiteral("•"));
    QCOMPARE(ablak.rács(false)->item(6, 0)->text(), QStringLiteral("✗"));
}

void tst_frm_haladas::csv_visszaolvasva()
{
    Beállítások b;
    QVERIFY(b.index_beállít(Beállítás::maximum, 0));  // up to 3: 9 facts each
    frm_haladas ablak(*m_napló, b, ma, kérdések());
    QVERIFY(ablak.csv_be_ment());
    QFile f(m_csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The expected count is one header, then 9 multiplication rows and 9 division rows.
    QCOMPARE(sorok.size(), 1 + 9 + 9);
    QCOMPARE(sorok[0], QStringLiteral("művelet,szorzandó,szorzó,kérdezve,elsőre jó,hibás,utoljára,állapot"));
    QCOMPARE(sorok[1], QStringLiteral("szorzás,1,1,0,0,0,,új"));
    // Row 5 is 2·2, coming after 1·1, 1·2, 1·3 and 2·1. It was asked once and was right at the
    // first try.
    const QString kettő = sorok[1 + 4];
    QVERIFY2(kettő.startsWith(QStringLiteral("szorzás,2,2,1,1,0,2026-12-13 ")), qPrintable(kettő));
    QVERIFY(kettő.endsWith(QStringLiteral(",tanulja")));
    QCOMPARE(sorok[10], QStringLiteral("osztás,1,1,0,0,0,,új"));
    // Cancelled: nothing written.
    m_csv.clear();
    QVERIFY(!ablak.csv_be_ment());
}

void tst_frm_haladas::nyomtatas_pdf_be()
{
    frm_haladas ablak(*m_napló, Beállítások(), ma, kérdések());
    QVERIFY(ablak.html().contains(QStringLiteral(">✗</td>")));
    QVERIFY(ablak.nyomtat());
    QFile f(m_mappa->filePath(QStringLiteral("terkep.pdf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes "%PDF-".
    QVERIFY(f.read(5) == "%PDF-");
}

void tst_frm_haladas::torles_csak_igenre()
{
    frm_haladas ablak(*m_napló, Beállítások(), ma, kérdések());
    // With `m_igen` false the answer is no, so all 9 logged answers remain.
    QVERIFY(!ablak.naplót_töröl());
    QCOMPARE(m_napló->sorok().size(), 9);
    m_igen = true;
    QVERIFY(ablak.naplót_töröl());
    QVERIFY(m_napló->sorok().isEmpty());
    // After clearing, the grid and the most-missed line are rebuilt from the now-empty log.
    QCOMPARE(ablak.rács(true)->item(6, 7)->text(), QString());
    QCOMPARE(ablak.legtöbb_hiba()->text(), QStringLiteral("Még nem volt hiba."));
}

QTEST_MAIN(tst_frm_haladas)
#include "tst_frm_haladas.moc"
