// The trainer's main window: the task row, the answer tiles, "Kész", the
// statistics line and the maker line, and the whole state of a practice run.
#pragma once

#include "feladat.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QVector>

#include <array>
#include <functional>
#include <memory>

class KepDoboz;
class KattinthatoCimke;
class QLabel;
class QPushButton;
class QTimer;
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
    };
    static Kellékek valódi_kellékek();

    // Creates the window and runs its load: the layout, then the first task.
    explicit form_szorzotabla(QWidget *parent = nullptr);
    explicit form_szorzotabla(Kellékek kellékek, QWidget *parent = nullptr);
    ~form_szorzotabla() override;

    // A new task from the settings in force.
    void beáll();

    // The game's events, callable without a real drag or click.
    void ledob(int elem, KepDoboz *csempe);  // a tile dropped on task element `elem`
    void feladatra_kattint(int elem);        // a click on task element `elem`
    void kész();                             // the Kész action
    void új_játék();                         // File > "Új játék"

    // Read-only views for tests and the end-to-end driver.
    const Feladvány &feladvány() const { return m_feladvány; }
    qint32 megoldva() const { return m_megoldva; }
    qint32 hibák() const { return m_hibák; }
    int max_szorzó() const { return m_max_szorzó; }
    QDateTime kezdés() const { return m_kezdés; }
    KepDoboz *feladat_elem(int i) const { return Pic_feladvány[size_t(i)]; }
    int csempék_száma() const { return Pic_megoldás.size(); }
    KepDoboz *csempe(int i) const { return Pic_megoldás.value(i); }
    QPushButton *kész_gomb() const { return cmd_kész; }
    QTimer *automatikus_kész() const { return Timer_autokész; }
    QLabel *kijelző() const { return Label_kijelző; }
    QLabel *feladat_címke() const { return Label_feladat; }
    KattinthatoCimke *reklám() const { return Label_reklám; }

    // Counters stop at their largest value instead of wrapping.
    static qint32 növel(qint32 számláló);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void vezérlőket_létrehoz();
    void menüket_létrehoz();
    void elrendez();
    void kijelző_frissít();
    void megoldások_töröl();
    void megoldások_kirak();
    void kész_tiltás();
    void lapnézőt_indít();
    void kilép();
    void enter_lenyomva();
    void automatikus_kész_tick();
    FeladatBeállítás beállítások_most() const;

    Kellékek m_kellékek;
    QPointer<QMessageBox> m_lapnéző_hiba;

    Feladvány m_feladvány;
    qint16 m_max_szorzó = 0;
    qint32 m_megoldva = 0;
    qint32 m_hibák = 0;
    QDateTime m_kezdés;

    QWidget *m_ügyfél = nullptr;
    QTimer *Timer_autokész = nullptr;
    QPushButton *cmd_kész = nullptr;
    QVector<KepDoboz *> Pic_megoldás;
    std::array<KepDoboz *, Feladvány::elemszám> Pic_feladvány{};
    QLabel *Label_kijelző = nullptr;
    KattinthatoCimke *Label_reklám = nullptr;
    QLabel *Label_feladat = nullptr;
};
