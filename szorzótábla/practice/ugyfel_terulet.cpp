// SPDX-License-Identifier: GPL-3.0-or-later
#include "ugyfel_terulet.h"

#include "felolvasas.h"
#include "kepdoboz.h"
#include "kepdoboz_eleres.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// The task sentence: not a widget of its own, a node above the five boxes.
class FeladatCsomopont : public QAccessibleInterface
{
public:
    // The node holds the area through a QPointer, so every method below falls back to null, zero
    // or empty once the area is destroyed while the cache still keeps the node.
    explicit FeladatCsomopont(UgyfelTerulet *terület) : m_terület(terület) {}

    bool isValid() const override { return m_terület; }
    // No object stands behind the node, so it is reached only through its registration and the
    // area's child list.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_terület ? m_terület->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_terület); }
    int childCount() const override { return m_terület ? int(m_terület->feladatsor().size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!m_terület || index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_terület->feladatsor().at(index));
    }
    int indexOfChild(const QAccessibleInterface *gyerek) const override
    {
        if (!m_terület || !gyerek)
            return -1;
        // A child that is not one of the task boxes, or that has no object, gives -1.
        return int(m_terület->feladatsor().indexOf(qobject_cast<KepDoboz *>(gyerek->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The first box whose rectangle holds the point wins; a point between boxes gives null.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *c = child(i);
            if (c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name carries the sentence; every other text kind is empty, and setText below
        // ignores writes.
        return t == QAccessible::Name && m_terület ? m_terület->feladat_mondat() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // The node's rectangle is the union of its boxes' rectangles; with no boxes it stays an
        // empty QRect.
        QRect r;
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *c = child(i))
                r = r.united(c->rect());
        }
        return r;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // The node reports itself invisible when the area is gone or hidden.
        if (!m_terület || !m_terület->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<UgyfelTerulet> m_terület;
};

class UgyfelEleres : public QAccessibleWidget, public AkadalymentesCsoport
{
public:
    explicit UgyfelEleres(UgyfelTerulet *terület)
        : QAccessibleWidget(terület, QAccessible::Client)
        , m_csomópont(new FeladatCsomopont(terület))
    {
        // The accessibility cache owns the node from here and frees it with
        // itself; once the area is gone the node only reports itself invalid.
        QAccessible::registerAccessibleInterface(m_csomópont);
    }

    FeladatCsomopont *csomópont() const { return m_csomópont; }

    // A widget in the task row belongs to the task node; any other widget gets null.
    QAccessibleInterface *csoportja(const QWidget *gyerek) const override
    {
        return terület()->feladatsor().contains(qobject_cast<KepDoboz *>(const_cast<QWidget *>(gyerek)))
            ? m_csomópont
            : nullptr;
    }

    // Each of these three calls rebuilds and sorts the order, so the list is always current but
    // costs a sort per query.
    int childCount() const override { return int(sorrend().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QVector<QAccessibleInterface *> s = sorrend();
        return index >= 0 && index < s.size() ? s.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *gyerek) const override
    {
        return int(sorrend().indexOf(const_cast<QAccessibleInterface *>(gyerek)));
    }

private:
    UgyfelTerulet *terület() const { return static_cast<UgyfelTerulet *>(widget()); }

    // Top to bottom, then left to right; the task boxes as one node where the
    // row starts; the tiles of the tile row in their own places.
    QVector<QAccessibleInterface *> sorrend() const
    {
        QVector<QWidget *> gyerekek;
        const auto gyűjt = [&gyerekek](const QObjectList &objektumok) {
            for (QObject *o : objektumok) {
                auto *w = qobject_cast<QWidget *>(o);
                // Child widgets that are windows of their own, such as dialogs, are left out.
                if (w && !w->isWindow())
                    gyerekek << w;
            }
        };
        // A tile row is replaced by its own children, so the row itself is never listed and its
        // tiles take its place.
        for (QObject *o : terület()->children()) {
            if (auto *sor = qobject_cast<CsempeSor *>(o))
                gyűjt(sor->children());
            else
                gyűjt({o});
        }
        const UgyfelTerulet *t = terület();
        // Sorting is by position mapped into the area; a widget at (10,5) precedes one at (0,6).
        // Widgets at the same point keep their child order.
        std::stable_sort(gyerekek.begin(), gyerekek.end(), [t](const QWidget *a, const QWidget *b) {
            const QPoint pa = a->mapTo(t, QPoint());
            const QPoint pb = b->mapTo(t, QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QVector<QAccessibleInterface *> s;
        bool csomópont_kész = false;
        for (QWidget *w : std::as_const(gyerekek)) {
            // The first task box reached inserts the node and later boxes are skipped, so five
            // boxes give one entry at the place of the topmost, leftmost box.
            if (csoportja(w)) {
                if (!csomópont_kész)
                    s << m_csomópont;
                csomópont_kész = true;
            } else if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w)) {
                s << i;
            }
        }
        return s;
    }

    FeladatCsomopont *m_csomópont;
};

// The tile row names the client area as its tiles' parent and is listed by
// nobody: the client area lists the tiles themselves.
class SorEleres : public QAccessibleWidget, public AkadalymentesCsoport
{
public:
    explicit SorEleres(CsempeSor *sor) : QAccessibleWidget(sor, QAccessible::Grouping) {}

    // Every tile in the row names the client area's interface as its group.
    QAccessibleInterface *csoportja(const QWidget *) const override { return QAccessibleWidget::parent(); }
};

QAccessibleInterface *gyár(const QString &osztály, QObject *objektum)
{
    // Classes are matched by name; returning null leaves any other class to the other factories
    // and to Qt's defaults.
    if (osztály == QLatin1String("UgyfelTerulet"))
        return new UgyfelEleres(static_cast<UgyfelTerulet *>(objektum));
    if (osztály == QLatin1String("CsempeSor"))
        return new SorEleres(static_cast<CsempeSor *>(objektum));
    return nullptr;
}

}  // namespace

UgyfelTerulet::UgyfelTerulet(QWidget *parent)
    : QWidget(parent)
{
    // The static initializer installs the factory once per process, when the first area is
    // constructed.
    static const bool telepítve = [] {
        QAccessible::installFactory(gyár);
        return true;
    }();
    Q_UNUSED(telepítve);
}

void UgyfelTerulet::feladatsor_beállít(const QVector<KepDoboz *> &dobozok)
{
    // The old boxes are disconnected first, so a box that drops out of the row stops renaming the
    // sentence, and a box kept in the row ends up connected once.
    for (KepDoboz *d : std::as_const(m_feladatsor))
        disconnect(d, &KepDoboz::nev_valtozott, this, &UgyfelTerulet::mondat_változott);
    m_feladatsor = dobozok;
    for (KepDoboz *d : dobozok)
        connect(d, &KepDoboz::nev_valtozott, this, &UgyfelTerulet::mondat_változott);
    // Called once after the swap so that a new row is announced even if no box is ever renamed.
    mondat_változott();
}

QString UgyfelTerulet::feladat_mondat() const
{
    return m_játék ? felolvasas::mondat(*m_játék) : QString();
}

void UgyfelTerulet::mondat_változott()
{
    const QString mondat = feladat_mondat();
    // Signals that leave the sentence unchanged send nothing.
    if (mondat == m_mondat)
        return;
    // The sentence is stored even with no assistive technology active, so a later comparison is
    // made against the current text.
    m_mondat = mondat;
    if (!QAccessible::isActive())
        return;
    if (auto *én = dynamic_cast<UgyfelEleres *>(QAccessible::queryAccessibleInterface(this))) {
        // The event names the task node rather than the area, because the node carries the
        // sentence as its name.
        QAccessibleEvent esemény(én->csomópont(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&esemény);
    }
}
