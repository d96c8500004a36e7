// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a call under test opens, from inside the loop
// that runs them, so the test never blocks on exec(). Polls, because a modal
// window appears only inside the call's own event loop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModálisVálaszoló : public QObject
{
public:
    using Válasz = std::function<void(QWidget *)>;

    // Closes every modal window that comes up.
    ModálisVálaszoló();
    // Runs `válasz` once on every modal window that comes up (a hidden one
    // shown again counts anew); with `csak_az_első` only on the first. A
    // window the answer leaves up is hidden after two seconds and reported
    // as stuck, so a failing case cannot hang the run.
    explicit ModálisVálaszoló(Válasz válasz, bool csak_az_első = false);

    int látott() const { return m_feliratok.size(); }
    // The captions of the windows answered, in order.
    QStringList feliratok() const { return m_feliratok; }
    // The last window answered; null once it is destroyed.
    QWidget *utolsó() const { return m_utolsó; }
    bool beragadt() const { return m_beragadt; }

private:
    void lép();

    Válasz m_válasz;
    bool m_csak_az_első = false;
    QTimer m_óra;
    QPointer<QWidget> m_utolsó;
    QPointer<QWidget> m_nyitva;  // answered and still up
    int m_várt = 0;
    bool m_beragadt = false;
    QStringList m_feliratok;
};
