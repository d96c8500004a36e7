// SPDX-License-Identifier: GPL-3.0-or-later
#include "billentyu_ut.h"

#include "felolvasas.h"
#include "jatek.h"
#include "kepdoboz.h"
#include "ugyfel_terulet.h"
#include "ujra_bejelent.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Another window or a menu taking the focus for a while is not the child
// moving on.
bool ok_az_elhagyásra(Qt::FocusReason ok)
{
    return ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason;
}

// Enter presses "Kész", Backspace and Delete take the gap's tile back.
// Keypad Enter is a screen reader's own key ("where am I" in Orca) while one
// listens: Qt hands it on to the window when the reader answers late, and
// then it must not check the answer behind the child's back.
bool játék_billentyű(const QKeyEvent *b)
{
    if (b->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (b->key()) {
    case Qt::Key_Enter:
        return !QAccessible::isActive();
    case Qt::Key_Return:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// The menu command whose shortcut the key is (F1, F2, F3).
QAction *menüparancs(const QWidget *ablak, const QKeyEvent *b)
{
    const QKeySequence billentyű(b->keyCombination());
    const auto parancsok = ablak->findChildren<QAction *>();
    for (QAction *a : parancsok) {
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == billentyű)
            return a;
    }
    return nullptr;
}

}  // namespace

BillentyuUt::BillentyuUt(Ablak ablak, QObject *parent)
    : QObject(parent)
    , m_ablak(std::move(ablak))
{
    m_ablak.terület->játék_beállít(m_ablak.játék);
    m_ablak.kész->installEventFilter(this);
    // The window's keys arrive as ordinary key presses, not as shortcuts:
    // Qt's accessibility bridge hands a key press to the screen reader
    // first, which keeps its own commands (keypad Enter is Orca's "where am
    // I") and echoes the others, while a shortcut takes the key before the
    // bridge sees it.
    m_ablak.ablak->installEventFilter(this);
}

void BillentyuUt::új_feladat()
{
    const QVector<KepDoboz *> sor = m_ablak.feladatsor();
    m_ablak.terület->feladatsor_beállít(sor);
    const int rés = m_ablak.rés();
    for (int i = 0; i < sor.size(); ++i) {
        KepDoboz *doboz = sor.at(i);
        // Only the gap does something when pressed; Tab never stops on the row.
        doboz->setFocusPolicy(Qt::NoFocus);
        doboz->lenyomható_beállít(i == rés);
        doboz->üres_név_beállít(i == rés ? felolvasas::hiányzik : QString());
        connect(doboz, &KepDoboz::lenyomva, this, &BillentyuUt::rés_lenyomva, Qt::UniqueConnection);
        connect(doboz, &KepDoboz::hibas_valtozott, this, &BillentyuUt::rés_leírás, Qt::UniqueConnection);
    }
    rés_leírás();
    for (KepDoboz *csempe : m_ablak.csempék()) {
        csempe->setFocusPolicy(Qt::TabFocus);
        csempe->lenyomható_beállít(true);
        csempe->installEventFilter(this);  // once per object, however often
        connect(csempe, &KepDoboz::lenyomva, this, &BillentyuUt::csempe_lenyomva, Qt::UniqueConnection);
    }
    const QVector<KepDoboz *> látható = látható_csempék();
    if (!látható.isEmpty())
        fókuszál(látható.first());
    hír_beállít(felolvasas::új_feladat(*m_ablak.játék));
}

void BillentyuUt::ítélet(bool jó)
{
    // "Kész" is off after a wrong answer: the child goes on from the row.
    if (!jó)
        sorba_vissza();
    hír_beállít(felolvasas::ítélet(jó, *m_ablak.játék));
}

void BillentyuUt::másik_ablak()
{
    // News not yet heard waits for the child's return (a right answer's
    // next task behind the congratulation); anything heard is old by then.
    if (m_hír_elhangzott)
        hír_elavul(nullptr);
}

QVector<KepDoboz *> BillentyuUt::látható_csempék() const
{
    QVector<KepDoboz *> látható;
    for (KepDoboz *csempe : m_ablak.csempék()) {
        if (!csempe->isHidden())
            látható << csempe;
    }
    return látható;
}

void BillentyuUt::fókuszál(KepDoboz *csempe)
{
    hír_elavul(csempe);
    m_sor_csempe = csempe;
    csempe->setFocus(Qt::OtherFocusReason);
}

void BillentyuUt::hír_elavul(const QWidget *új_fókusz)
{
    // The news belongs to the moment it was told; the next control reads plain.
    if (új_fókusz != m_hír_csempe && !m_hír.isEmpty()) {
        m_hír.clear();
        leírások_frissít();
    }
}

void BillentyuUt::sorba_vissza()
{
    const QVector<KepDoboz *> látható = látható_csempék();
    if (látható.isEmpty())
        return;
    fókuszál(látható.contains(m_sor_csempe.data()) ? m_sor_csempe.data() : látható.first());
}

void BillentyuUt::csempe_lenyomva()
{
    if (auto *csempe = qobject_cast<KepDoboz *>(sender())) {
        billentyűzet_használatban();
        m_ablak.lerak(csempe, csempe->akadálymentesen_lenyomva() ? Elhelyezés::akadálymentes : Elhelyezés::billentyű);
        if (csempe->isHidden())
            hír_beállít(felolvasas::lerakva(*m_ablak.játék));
    }
}

void BillentyuUt::rés_lenyomva()
{
    auto *doboz = qobject_cast<KepDoboz *>(sender());
    if (doboz && m_ablak.feladatsor().indexOf(doboz) == m_ablak.rés())
        visszavesz();
}

void BillentyuUt::visszavesz()
{
    KepDoboz *résben = nullptr;
    for (KepDoboz *csempe : m_ablak.csempék()) {
        if (csempe->isHidden())
            résben = csempe;
    }
    m_ablak.visszavesz();
    if (!résben || résben->isHidden())
        return;
    // "Kész" goes off with the tile: the child goes on from the row.
    if (!m_sor_csempe || !m_sor_csempe->hasFocus())
        sorba_vissza();
    hír_beállít(felolvasas::visszavéve(résben->tag(), *m_ablak.játék));
}

bool BillentyuUt::ablak_billentyű(QEvent *esemény)
{
    const auto *b = static_cast<QKeyEvent *>(esemény);
    QAction *parancs = menüparancs(m_ablak.ablak, b);
    if (!parancs && !játék_billentyű(b))
        return false;
    // Claimed here, the key is not taken as a shortcut and comes back as a
    // key press, past the screen reader.
    if (esemény->type() == QEvent::ShortcutOverride) {
        esemény->accept();
        return true;
    }
    billentyűzet_használatban();
    if (parancs)
        parancs->trigger();
    else if (b->key() == Qt::Key_Backspace || b->key() == Qt::Key_Delete)
        visszavesz();
    else if (m_ablak.kész->isEnabled())
        m_ablak.kész->click();
    return true;
}

void BillentyuUt::rés_leírás()
{
    const QVector<KepDoboz *> sor = m_ablak.feladatsor();
    for (int i = 0; i < sor.size(); ++i) {
        KepDoboz *doboz = sor.at(i);
        const QString leírás = i != m_ablak.rés() ? QString()
            : doboz->hibás()                      ? felolvasas::rossz_rés_leírás
                                                  : felolvasas::rés_leírás;
        if (doboz->accessibleDescription() != leírás)
            doboz->setAccessibleDescription(leírás);
    }
}

void BillentyuUt::hír_beállít(const QString &hír)
{
    m_hír = hír;
    m_hír_csempe = m_sor_csempe;
    m_hír_elhangzott = false;
    leírások_frissít();
    // Told once this pass of the event loop is over: a right answer brings
    // the next task and the judgement in one pass, and Orca should hear the
    // last only.
    if (!m_bejelentés_vár) {
        m_bejelentés_vár = true;
        QTimer::singleShot(0, this, &BillentyuUt::hír_bejelent);
    }
}

void BillentyuUt::hír_bejelent()
{
    m_bejelentés_vár = false;
    KepDoboz *csempe = m_hír_csempe;
    // Behind another window the news waits: the focus coming back to the
    // tile tells it.
    if (!m_hír.isEmpty() && csempe && csempe->hasFocus() && m_ablak.ablak->isActiveWindow()
        && !QApplication::activeModalWidget()) {
        m_hír_elhangzott = true;
        // Always as a new object: the focus may have left the tile and come
        // back in this pass (a new task hides the row), which Orca takes for
        // no move at all. The pass's own focus events then name an object
        // that is gone, and Orca skips them.
        akadalymentes::fókuszt_újra_jelez(csempe);
    }
}

void BillentyuUt::leírások_frissít()
{
    const QVector<KepDoboz *> csempék = m_ablak.csempék();
    for (int i = 0; i < csempék.size(); ++i) {
        KepDoboz *csempe = csempék.at(i);
        QString leírás = felolvasas::válaszlehetőség(i, int(csempék.size()));
        // The news first: Orca speaks a changed description of the focused
        // control, and the same text when the focus arrives.
        if (csempe == m_hír_csempe && !m_hír.isEmpty())
            leírás = m_hír + QLatin1Char(' ') + leírás;
        if (csempe->accessibleDescription() != leírás)
            csempe->setAccessibleDescription(leírás);
    }
}

void BillentyuUt::billentyűzet_használatban()
{
    // The focus mark shows from the first key on, as Qt's own controls do.
    if (!m_ablak.ablak->testAttribute(Qt::WA_KeyboardFocusChange)) {
        m_ablak.ablak->setAttribute(Qt::WA_KeyboardFocusChange);
        if (m_sor_csempe)
            m_sor_csempe->update();
    }
}

bool BillentyuUt::csempe_billentyű(KepDoboz *csempe, int billentyű)
{
    const QVector<KepDoboz *> látható = látható_csempék();
    const int hol = int(látható.indexOf(csempe));
    if (hol < 0)
        return false;
    int cél = hol;
    switch (billentyű) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        cél = std::max(0, hol - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        cél = std::min(int(látható.size()) - 1, hol + 1);
        break;
    case Qt::Key_Home:
        cél = 0;
        break;
    case Qt::Key_End:
        cél = int(látható.size()) - 1;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Two stops only: the row and "Kész", and "Kész" while it can judge.
        billentyűzet_használatban();
        if (m_ablak.kész->isEnabled()) {
            hír_elavul(m_ablak.kész);
            m_ablak.kész->setFocus(billentyű == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    default:
        return false;
    }
    billentyűzet_használatban();
    fókuszál(látható.at(cél));
    return true;
}

bool BillentyuUt::eventFilter(QObject *objektum, QEvent *esemény)
{
    if (objektum == m_ablak.ablak) {
        switch (esemény->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return ablak_billentyű(esemény);
        default:
            return QObject::eventFilter(objektum, esemény);
        }
    }
    auto *csempe = qobject_cast<KepDoboz *>(objektum);
    switch (esemény->type()) {
    case QEvent::KeyPress: {
        auto *billentyű = static_cast<QKeyEvent *>(esemény);
        if (billentyű->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        if (csempe)
            return csempe_billentyű(csempe, billentyű->key());
        if (objektum == m_ablak.kész
            && (billentyű->key() == Qt::Key_Tab || billentyű->key() == Qt::Key_Backtab)) {
            sorba_vissza();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (csempe) {
            m_sor_csempe = csempe;
            // Back from another window, the screen reader reads the tile
            // and its news as it comes.
            if (csempe == m_hír_csempe && !m_hír.isEmpty())
                m_hír_elhangzott = true;
        }
        break;
    case QEvent::FocusOut:
        // Moved on by the mouse or by Qt itself rather than by this route.
        if (csempe && csempe == m_hír_csempe && ok_az_elhagyásra(static_cast<QFocusEvent *>(esemény)->reason()))
            hír_elavul(nullptr);
        break;
    case QEvent::Hide:
        // A placed tile leaves the row: its neighbour takes the focus before
        // Qt hands it to whatever comes next in the window.
        if (csempe && csempe->hasFocus()) {
            const QVector<KepDoboz *> mind = m_ablak.csempék();
            const int hol = int(mind.indexOf(csempe));
            KepDoboz *szomszéd = nullptr;
            for (int i = hol + 1; i < mind.size() && !szomszéd; ++i)
                szomszéd = mind.at(i)->isHidden() ? nullptr : mind.at(i);
            for (int i = hol - 1; i >= 0 && !szomszéd; --i)
                szomszéd = mind.at(i)->isHidden() ? nullptr : mind.at(i);
            if (szomszéd)
                fókuszál(szomszéd);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objektum, esemény);
}
