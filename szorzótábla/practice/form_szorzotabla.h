// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's main window: the task row, the answer tiles, "Kész", the
// statistics line and the maker line. It owns the practice run (Jatek) and
// shows it; clicks, drops, keys and the timer become the run's operations.
#pragma once

#include "jatek.h"
#include "tovabbi_beallitasok.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class BeallitasKezelo;
class BillentyuUt;
class QDialog;
class KepDoboz;
class KattinthatoCimke;
class form_beall;
class QLabel;
class QPushButton;
class QTimer;
class UgyfelTerulet;
class ValaszNaplo;
class VéletlenForrás;

class form_szorzotabla : public QMainWindow
{
    Q_OBJECT

public:
    // What the window takes from the outside world; tests replace them.
    struct Kellékek
    {
        std::function<QDateTime()> óra;         // the current date and time
        std::function<void()> sípoló;           // the system beep
        std::function<void()> kilépő;           // ends the program
        std::shared_ptr<VéletlenForrás> véletlen;
        // The answer history (none: kept nowhere) and whether missed facts
        // come back (none: off).
        std::shared_ptr<ValaszNaplo> napló = {};
        std::function<bool()> ismétlés = {};
    };
    static Kellékek valódi_kellékek();

    // Creates the window and runs its load: the layout, then the first task.
    // Where the window manager is asked for the frame it will give the
    // window, the load waits for its answer (see ablakkeret::ha_megvan), and
    // so must showing the window. `beállítások` are the settings in force:
    // the game reads them, the settings dialog edits them, and their OK
    // starts a new task here.
    explicit form_szorzotabla(BeallitasKezelo &beállítások, QWidget *parent = nullptr);
    form_szorzotabla(BeallitasKezelo &beállítások, Kellékek kellékek, QWidget *parent = nullptr);
    ~form_szorzotabla() override;

    // A new task from the settings in force.
    void beáll();

    // The game's events, callable without a real drag or click.
    // A tile placed on task element `elem`, by a drop or as `mód` says.
    void ledob(int elem, KepDoboz *csempe, Elhelyezés mód = Elhelyezés::húzás);
    void feladatra_kattint(int elem);        // a click on task element `elem`
    void kész();                             // the Kész action
    void új_játék();                         // File > "Új játék"

    // File > "Beállítások", F1 and Névjegy: modal, the game told while open.
    // Each returns as soon as its window is up.
    void beállításokat_megjelenít();
    void további_beállításokat_megjelenít();  // File > "További beállítások…"
    void súgót_megjelenít();
    void névjegyet_megjelenít();
    // File > "Haladás": the map of the facts.
    void haladást_megjelenít();

    // Read-only views for tests and benchmarks.
    const Jatek &játék() const { return m_játék; }
    const Feladvány &feladvány() const { return m_játék.feladvány(); }
    qint32 megoldva() const { return m_játék.megoldva(); }
    qint32 hibák() const { return m_játék.hibák(); }
    int max_szorzó() const { return m_játék.max_szorzó(); }
    QDateTime kezdés() const { return m_játék.kezdés(); }
    KepDoboz *feladat_elem(int i) const { return Pic_feladvány[size_t(i)]; }
    int csempék_száma() const { return Pic_megoldás.size(); }
    KepDoboz *csempe(int i) const { return Pic_megoldás.value(i); }
    QWidget *csempesor() const { return m_csempesor; }
    QPushButton *kész_gomb() const { return cmd_kész; }
    const QTimer *automatikus_kész() const { return &m_játék.automatikus_kész(); }
    // The congratulation window while it is open.
    QDialog *gratuláció_ablak() const { return m_gratuláció; }
    QLabel *kijelző() const { return Label_kijelző; }
    QLabel *feladat_címke() const { return Label_feladat; }
    // The line that says what went wrong with the answer history; null
    // until something did.
    QLabel *napló_sor() const { return m_napló_sor; }
    KattinthatoCimke *reklám() const { return Label_reklám; }
    BillentyuUt *billentyű_út() const { return m_billentyű_út; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void betölt();
    void vezérlőket_létrehoz();
    void menüket_létrehoz();
    void játékot_köt();
    void elrendez();
    void kijelző_frissít(const QString &szöveg);
    void feladatot_mutat();
    void sort_mutat();
    void megoldások_töröl();
    void megoldások_kirak();
    void csempesor_alakja();
    void csempét_köt(KepDoboz *csempe);
    void lapnézőt_indít();
    void kilép();
    void gratulációt_mutat();
    void modálisan(QDialog *ablak);
    bool modális_nyitva() const;
    void naplógondot_mutat(const QString &mondat);

    BeallitasKezelo &m_beállítások;
    Kellékek m_kellékek;
    Jatek m_játék;
    TovábbiBeállítások m_további;
    QPointer<form_beall> m_beállítás_ablak;
    QPointer<QMessageBox> m_lapnéző_hiba;
    QPointer<QDialog> m_gratuláció;
    QPointer<QDialog> m_modális;  // the settings, help or About window while open
    bool m_betöltve = false;

    UgyfelTerulet *m_ügyfél = nullptr;
    QWidget *m_csempesor = nullptr;  // the answer tiles' row, their parent
    BillentyuUt *m_billentyű_út = nullptr;
    QPushButton *cmd_kész = nullptr;
    QVector<KepDoboz *> Pic_megoldás;
    std::array<KepDoboz *, Feladvány::elemszám> Pic_feladvány{};
    QLabel *Label_kijelző = nullptr;
    KattinthatoCimke *Label_reklám = nullptr;
    QLabel *Label_feladat = nullptr;
    QLabel *m_napló_sor = nullptr;
    int m_napló_sor_magassága = 0;
};
