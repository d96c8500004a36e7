// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a mouse: Tab between the tile row and "Kész", arrows along
// the row, Space places the focused tile, Backspace or Delete takes it back.
// It also keeps the news a screen reader speaks after each step. Every move
// goes through the main window's own entry points, so a tile placed here is
// judged exactly like a dragged one.
#pragma once

#include "kepdoboz.h"
#include "teny.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class Jatek;
class QPushButton;
class QWidget;
class UgyfelTerulet;

class BillentyuUt : public QObject
{
    Q_OBJECT

public:
    // The parts of the main window the route works on; read afresh at every
    // step, since the tiles change with each task.
    struct Ablak
    {
        QWidget *ablak = nullptr;
        UgyfelTerulet *terület = nullptr;
        QPushButton *kész = nullptr;
        std::function<QVector<KepDoboz *>()> csempék;
        std::function<QVector<KepDoboz *>()> feladatsor;
        std::function<int()> rés;  // index of the gap in the task row
        const Jatek *játék = nullptr;  // what the news is made of
        std::function<void(KepDoboz *, Elhelyezés)> lerak;  // a tile onto the gap, by key or assistive action
        std::function<void()> visszavesz;       // the tile in the gap back to the row
    };

    explicit BillentyuUt(Ablak ablak, QObject *parent = nullptr);

    // A new task is in place: the row is set up and the focus is on its first tile.
    void új_feladat();
    // A check has judged the row.
    void ítélet(bool jó);

    // The tile the row's focus is on (also while "Kész" has the focus).
    KepDoboz *sor_csempe() const { return m_sor_csempe; }
    // What the screen reader hears next to the focused tile.
    QString hír() const { return m_hír; }
    // The settings, help or About window opens over the game: news told
    // before it is old when the child comes back.
    void másik_ablak();

protected:
    bool eventFilter(QObject *objektum, QEvent *esemény) override;

private:
    QVector<KepDoboz *> látható_csempék() const;
    bool csempe_billentyű(KepDoboz *csempe, int billentyű);
    void fókuszál(KepDoboz *csempe);
    void sorba_vissza();
    void csempe_lenyomva();
    void rés_lenyomva();
    void visszavesz();
    bool ablak_billentyű(QEvent *esemény);
    void hír_bejelent();
    void rés_leírás();
    void hír_beállít(const QString &hír);
    void hír_elavul(const QWidget *új_fókusz);
    void leírások_frissít();
    void billentyűzet_használatban();

    Ablak m_ablak;
    QPointer<KepDoboz> m_sor_csempe;
    QPointer<KepDoboz> m_hír_csempe;
    QString m_hír;
    bool m_hír_elhangzott = false;
    bool m_bejelentés_vár = false;
};
