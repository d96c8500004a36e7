// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation window: a winner picture, one of ten praises picked at
// random and an "Ok" button; it closes itself after 1.5 s when asked to.
#pragma once

#include <QDialog>
#include <QStringList>

class KepDoboz;
class frm_uzenet;
class QPushButton;
class QTimer;
class VéletlenForrás;

// moc stumbles on the accented namespace name and has no business there.
#ifndef Q_MOC_RUN
namespace gratuláció {

// Creates a fresh window, takes `hívó`'s caption, picks a message with
// `véletlen` and shows it modally; returns at once. The window's finished
// signal tells when it has closed; it is deleted after that.
frm_uzenet *megnyit(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen);

}  // namespace gratuláció
#endif

class frm_uzenet : public QDialog
{
    Q_OBJECT

public:
    // Creates the window and runs its load: centred on the screen, with
    // Timer1 running as designed.
    explicit frm_uzenet(QWidget *parent = nullptr);

    // Prepares the window for `hívó` and shows it modally, without a loop of
    // its own: it returns at once, and finished() tells when the window has
    // closed. gratuláció::megnyit calls it on a fresh window each time.
    void beállít(QWidget *hívó, bool automatikus_zárás, VéletlenForrás &véletlen);

    void done(int eredmény) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void középre();
    void időzítő_engedélyez(bool be);
    void ok_kattintás();

    QStringList üzenetek;

    QWidget *Picture2 = nullptr;
    KepDoboz *Picture1 = nullptr;
    QPushButton *cmd_ok = nullptr;
    QTimer *Timer1 = nullptr;
};
