// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_haladas.h"

#include "ablakminta.h"

#include "global.h"
#include "haladas.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The mark and background colour that show one fact's state in a grid cell and in the printout.
struct Megjelenés
{
    QString jel;
    QColor szín;
};

// Colour and mark together: either alone says the state.
Megjelenés megjelenés(TényÁllapot állapot)
{
    // The új state drops out of the switch to an empty mark on white, matching the legend's
    // bordered blank box.
    switch (állapot) {
    case TényÁllapot::tudott:
        return {QStringLiteral("✓"), QColor(170, 225, 170)};
    case TényÁllapot::hibás:
        return {QStringLiteral("✗"), QColor(240, 160, 160)};
    case TényÁllapot::tanulás:
        return {QStringLiteral("•"), QColor(250, 225, 140)};
    case TényÁllapot::új:
        break;
    }
    return {QString(), QColor(Qt::white)};
}

// The background colours here are the QColors of megjelenés() written in hex (170,225,170 is
// #aae1aa), so the key matches the cells; the same text goes into the dialog's label and into the
// printed HTML.
const QString jelmagyarázat = QStringLiteral(
    "<span style='background:#aae1aa'>&nbsp;✓&nbsp;</span> tudja (két napon elsőre jó) &nbsp; "
    "<span style='background:#faE18c'>&nbsp;•&nbsp;</span> tanulja &nbsp; "
    "<span style='background:#f0a0a0'>&nbsp;✗&nbsp;</span> legutóbb hibázott &nbsp; "
    "<span style='border:1px solid gray'>&nbsp;&nbsp;&nbsp;</span> még nem volt feladat");

}  // namespace

// The real dialogs: a save dialog that starts at haladas.csv in the documents folder, a yes/no
// confirmation whose default is No so that Enter alone clears nothing, and the print dialog, which
// counts only when accepted.
frm_haladas::Kérdések frm_haladas::valódi_kérdések()
{
    return {
        [](QWidget *szülő) {
            return QFileDialog::getSaveFileName(
                szülő, QStringLiteral("Mentés CSV-be"),
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/haladas.csv"),
                QStringLiteral("CSV-fájl (*.csv)"));
        },
        [](QWidget *szülő) {
            return QMessageBox::question(szülő, QStringLiteral("Napló törlése"),
                                         QStringLiteral("Biztosan törli az összes eddigi választ? Ez nem vonható "
                                                        "vissza."),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
        },
        [](QWidget *szülő, QPrinter &nyomtató) {
            QPrintDialog párbeszéd(&nyomtató, szülő);
            return párbeszéd.exec() == QDialog::Accepted;
        },
    };
}

// Uses the real dialogs; tests call the other constructor with Kérdések that answer without
// showing anything.
frm_haladas::frm_haladas(ValaszNaplo &napló, const Beállítások &beállítás, const QDateTime &most, QWidget *parent)
    : frm_haladas(napló, beállítás, most, valódi_kérdések(), parent)
{
}

// m_ma is the local date of `most`, fixed for the dialog's life, so every refresh counts "today"
// against the same day.
frm_haladas::frm_haladas(ValaszNaplo &napló, const Beállítások &beállítás, const QDateTime &most,
                         Kérdések kérdések, QWidget *parent)
    : QDialog(parent)
    , m_napló(napló)
    , m_beállítás(beállítás)
    , m_ma(most.toLocalTime().date())
    , m_kérdések(std::move(kérdések))
{
    setObjectName(QStringLiteral("frm_haladas"));
    setWindowTitle(QStringLiteral("Haladás"));

    // The & in each tab title gives it an Alt shortcut.
    m_lapok = new QTabWidget(this);
    m_szorzás = új_rács(QStringLiteral("Szorzás"));
    m_osztás = új_rács(QStringLiteral("Osztás"));
    m_lapok->addTab(m_szorzás, QStringLiteral("&Szorzás"));
    m_lapok->addTab(m_osztás, QStringLiteral("&Osztás"));

    auto *magyarázat = new QLabel(jelmagyarázat, this);
    magyarázat->setObjectName(QStringLiteral("jelmagyarázat"));
    // Names the legend in words, since the rich-text marks and colour boxes carry no spoken
    // meaning.
    magyarázat->setAccessibleName(QStringLiteral("Jelmagyarázat: pipa: tudja, pont: tanulja, x: legutóbb "
                                                 "hibázott, üres: még nem volt feladat"));
    m_számok = new QLabel(this);
    m_számok->setObjectName(QStringLiteral("számok"));
    m_legtöbb_hiba = new QLabel(this);
    m_legtöbb_hiba->setObjectName(QStringLiteral("legtöbb_hiba"));
    m_legtöbb_hiba->setWordWrap(true);
    // Keyboard selection lets users who cannot use a mouse move through and copy the label text.
    for (QLabel *l : {magyarázat, m_számok, m_legtöbb_hiba})
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    auto *csv_gomb = new QPushButton(QStringLiteral("&Mentés CSV-be…"), this);
    auto *nyomtatás_gomb = new QPushButton(QStringLiteral("&Nyomtatás…"), this);
    auto *törlés_gomb = new QPushButton(QStringLiteral("Napló &törlése…"), this);
    auto *bezárás_gomb = new QPushButton(QStringLiteral("&Bezárás"), this);
    // Default button: Enter closes the dialog.
    bezárás_gomb->setDefault(true);
    connect(csv_gomb, &QPushButton::clicked, this, &frm_haladas::csv_be_ment);
    connect(nyomtatás_gomb, &QPushButton::clicked, this, &frm_haladas::nyomtat);
    connect(törlés_gomb, &QPushButton::clicked, this, &frm_haladas::naplót_töröl);
    connect(bezárás_gomb, &QPushButton::clicked, this, &QDialog::accept);

    auto *gombok = new QHBoxLayout;
    for (QPushButton *g : {csv_gomb, nyomtatás_gomb, törlés_gomb})
        gombok->addWidget(g);
    gombok->addStretch();
    gombok->addWidget(bezárás_gomb);

    auto *elrendezés = new QVBoxLayout(this);
    // Stretch factor 1 gives the tabbed grids all the spare height.
    elrendezés->addWidget(m_lapok, 1);
    elrendezés->addWidget(magyarázat);
    elrendezés->addWidget(m_számok);
    elrendezés->addWidget(m_legtöbb_hiba);
    elrendezés->addLayout(gombok);

    // Grids and labels are filled before the window is sized and adjusted.
    frissít();
    resize(720, 640);
    // Like the other windows: the colour, icon and caption of the window
    // that opens it (the main window) before its own, centred over the screen.
    create();
    global::ablak_igazít(this, false, parent ? ablakminta::ablaké(parent->window()) : ablakminta::tervezett());
}

// A read-only grid with single-cell selection whose rows and columns stretch to fill the tab; the
// object name is "rács_" plus the tab name, and the accessible name is the tab name.
QTableWidget *frm_haladas::új_rács(const QString &név)
{
    auto *rács = new QTableWidget(this);
    rács->setObjectName(QStringLiteral("rács_") + név);
    rács->setAccessibleName(név);
    rács->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rács->setSelectionMode(QAbstractItemView::SingleSelection);
    rács->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rács->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return rács;
}

void frm_haladas::frissít()
{
    // One snapshot of the log for today: the grids, labels, html() and csv_be_ment() all read
    // m_kép, so they agree until the next frissít().
    m_kép = m_napló.kép(m_ma);
    rácsot_tölt(m_szorzás, true);
    rácsot_tölt(m_osztás, false);
    m_számok->setText(számok_szövege(QStringLiteral("Ma"), m_kép.ma) + QStringLiteral(".   ")
                      + számok_szövege(QStringLiteral("Összesen"), m_kép.mind) + QStringLiteral("."));
    QStringList hibák;
    // At most five facts, each shown as "fact (count)"; with none, the label says there has been
    // no mistake yet.
    for (const auto &[tény, db] : legtöbbet_hibázott(m_kép.tábla, 5))
        hibák << QStringLiteral("%1 (%2)").arg(tény.szöveg(), hányszor(db));
    m_legtöbb_hiba->setText(hibák.isEmpty() ? QStringLiteral("Még nem volt hiba.")
                                            : QStringLiteral("Legtöbbször hibázott: ") + hibák.join(QStringLiteral(", ")));
}

void frm_haladas::rácsot_tölt(QTableWidget *rács, bool szorzás)
{
    // The settings decide the rows, the columns and the column headers (t.szorzók); row headers
    // are simply 1 to sorok. clear() drops the old items and headers, so a refresh rebuilds the
    // grid from scratch.
    const Térkép t = Térkép::beállítás_szerint(m_beállítás, szorzás);
    rács->clear();
    rács->setRowCount(t.sorok);
    rács->setColumnCount(t.oszlopok);
    QStringList sorfejek, oszlopfejek;
    for (int s = 1; s <= t.sorok; ++s)
        sorfejek << QString::number(s);
    for (int sz : t.szorzók)
        oszlopfejek << QString::number(sz);
    rács->setVerticalHeaderLabels(sorfejek);
    rács->setHorizontalHeaderLabels(oszlopfejek);
    for (int s = 0; s < t.sorok; ++s) {
        for (int o = 0; o < t.oszlopok; ++o) {
            const Tény tény = t.tény(s, o);
            const TényÖsszesítés ö = m_kép.tábla.összesítés(tény);
            const Megjelenés m = megjelenés(ö.állapot);
            auto *cella = new QTableWidgetItem(m.jel);
            cella->setTextAlignment(Qt::AlignCenter);
            cella->setBackground(m.szín);
            // Black text is forced because every state colour, white included, is light whatever
            // the palette.
            cella->setForeground(QColor(Qt::black));
            const QString felolvasva = tény_felolvasva(tény, ö);
            // The spoken description of the fact is also its tooltip.
            cella->setData(Qt::AccessibleTextRole, felolvasva);
            cella->setToolTip(felolvasva);
            rács->setItem(s, o, cella);
        }
    }
}

// Builds the grids again from m_kép rather than from the widgets; the counts and the most-missed
// list are copied from the labels and escaped, while the legend is inserted as markup.
QString frm_haladas::html() const
{
    QString h = QStringLiteral("<html><body><h2>Haladás</h2>");
    for (const bool szorzás : {true, false}) {
        const Térkép t = Térkép::beállítás_szerint(m_beállítás, szorzás);
        h += QStringLiteral("<h3>%1</h3><table border='1' cellspacing='0' cellpadding='3'><tr><th></th>")
                 .arg(szorzás ? QStringLiteral("Szorzás") : QStringLiteral("Osztás"));
        for (int sz : t.szorzók)
            h += QStringLiteral("<th>%1</th>").arg(sz);
        h += QStringLiteral("</tr>");
        for (int s = 0; s < t.sorok; ++s) {
            h += QStringLiteral("<tr><th>%1</th>").arg(s + 1);
            for (int o = 0; o < t.oszlopok; ++o) {
                // Only the state is needed here, so it reads állapot() instead of the full
                // összesítés().
                const Megjelenés m = megjelenés(m_kép.tábla.állapot(t.tény(s, o)));
                h += QStringLiteral("<td align='center' bgcolor='%1'>%2</td>").arg(m.szín.name(), m.jel);
            }
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }
    h += QStringLiteral("<p>%1</p><p>%2</p><p>%3</p></body></html>")
             .arg(jelmagyarázat, m_számok->text().toHtmlEscaped(), m_legtöbb_hiba->text().toHtmlEscaped());
    return h;
}

bool frm_haladas::csv_be_ment()
{
    // An empty path means the dialog was cancelled: false, with no message.
    const QString út = m_kérdések.csv_fájl(this);
    if (út.isEmpty())
        return false;
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file
    // untouched; a failure at open, write or commit shows the error and returns false.
    QSaveFile f(út);
    if (!f.open(QIODevice::WriteOnly) || f.write(csv(m_kép.tábla, m_beállítás)) < 0 || !f.commit()) {
        QMessageBox::warning(this, QStringLiteral("Mentés CSV-be"),
                             QStringLiteral("A fájlt nem sikerült elmenteni: %1").arg(f.errorString()));
        return false;
    }
    return true;
}

bool frm_haladas::nyomtat()
{
    QPrinter nyomtató;
    // The dialog configures the printer; if it is cancelled, nothing is printed.
    if (!m_kérdések.nyomtató(this, nyomtató))
        return false;
    QTextDocument dokumentum;
    dokumentum.setHtml(html());
    dokumentum.print(&nyomtató);
    return true;
}

bool frm_haladas::naplót_töröl()
{
    if (!m_kérdések.törlés_megerősítve(this))
        return false;
    // The view is refreshed even if clearing fails, so it shows whatever the log still holds; the
    // return value is töröl()'s result.
    const bool kész = m_napló.töröl();
    frissít();
    return kész;
}
