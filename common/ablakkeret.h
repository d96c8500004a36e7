// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager puts around a top-level window. Qt learns it
// only once the window is mapped, so a window placed before it is shown would
// be placed by its client size: too wide by the borders, too low by half the
// title bar. On X the window manager can tell the frame of a window that is
// not mapped yet (_NET_REQUEST_FRAME_EXTENTS); this asks for it, so the first
// placement already goes by the outer size. The answer is an event like any
// other: nothing waits for it, and the work that needs it (the first layout,
// the first show) is put off until it comes. Header only, so both programs can
// use it without linking each other.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ablakkeret {

inline const char *const ígért_keret = "zimzom_igert_keret";

namespace részlet {

struct Felszabadító
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Válasz = std::unique_ptr<T, Felszabadító>;

inline xcb_connection_t *kapcsolat()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t atom(xcb_connection_t *c, const char *név)
{
    const Válasz<xcb_intern_atom_reply_t> v(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(név)), név), nullptr));
    return v ? v->atom : XCB_ATOM_NONE;
}

inline xcb_window_t gyökér(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Whether the running window manager says it answers the request.
inline bool kérhető(xcb_connection_t *c, xcb_atom_t kérés)
{
    const xcb_atom_t támogatott = atom(c, "_NET_SUPPORTED");
    const Válasz<xcb_get_property_reply_t> v(xcb_get_property_reply(
        c, xcb_get_property(c, 0, gyökér(c), támogatott, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!v || v->format != 32)
        return false;
    const auto *atomok = static_cast<const xcb_atom_t *>(xcb_get_property_value(v.get()));
    const int n = xcb_get_property_value_length(v.get()) / 4;
    for (int i = 0; i < n; ++i) {
        if (atomok[i] == kérés)
            return true;
    }
    return false;
}

// The frame as Qt knows it: none until the window is mapped.
inline QMargins qt_tudja(const QWidget *ablak)
{
    const QRect külső = ablak->frameGeometry();
    const QRect belső = ablak->geometry();
    return QMargins(belső.left() - külső.left(), belső.top() - külső.top(), külső.right() - belső.right(),
                    külső.bottom() - belső.bottom());
}

// The wait for one window's answer: what is to run once the frame is known
// (or the window manager took too long), the patience timer, and the
// answer's arrival. A child of the window, so nothing of it outlives it.
class Várakozó : public QObject
{
public:
    explicit Várakozó(QWidget *ablak)
        : QObject(ablak)
    {
        setObjectName(QStringLiteral("zimzom_keret_varakozo"));
        m_türelem.setSingleShot(true);
        QObject::connect(&m_türelem, &QTimer::timeout, this, [this] { kész(); });
    }

    static Várakozó *ablaké(const QWidget *ablak)
    {
        const auto *o = ablak->findChild<QObject *>(QStringLiteral("zimzom_keret_varakozo"), Qt::FindDirectChildrenOnly);
        return dynamic_cast<Várakozó *>(const_cast<QObject *>(o));
    }

    void vár(int türelem_ms) { m_türelem.start(türelem_ms); }
    bool vár_még() const { return m_türelem.isActive(); }

    void utána(std::function<void()> teendő) { m_teendők.push_back(std::move(teendő)); }

    // Everything waiting runs now, in the order it came.
    void kész()
    {
        m_türelem.stop();
        auto teendők = std::move(m_teendők);
        m_teendők.clear();
        for (auto &teendő : teendők)
            teendő();
    }

private:
    QTimer m_türelem;
    std::vector<std::function<void()>> m_teendők;
};

// Catches the window manager's answer among the X events: the frame property
// set on a window we asked for. The property is read and the window's waiting
// work run from the event loop, not from inside the event's delivery.
class Válaszfigyelő final : public QAbstractNativeEventFilter
{
public:
    static Válaszfigyelő &egy()
    {
        // Kept for the program's life: a filter deleted after the
        // application would reach for an event dispatcher that is gone.
        static Válaszfigyelő *figyelő = [] {
            auto *f = new Válaszfigyelő;
            QCoreApplication::instance()->installNativeEventFilter(f);
            return f;
        }();
        return *figyelő;
    }

    void figyel(xcb_window_t azonosító, xcb_atom_t kiterjedés, QWidget *ablak)
    {
        m_kiterjedés = kiterjedés;
        // Windows gone or no longer waiting (their patience ran out) go, so a
        // window manager that never answers leaves nothing behind.
        m_ablakok.removeIf([](const auto &bejegyzés) {
            const Várakozó *v = bejegyzés.value() ? Várakozó::ablaké(bejegyzés.value()) : nullptr;
            return !v || !v->vár_még();
        });
        m_ablakok.insert(azonosító, ablak);
    }

    // After the answer: `ellenőriz` runs from the event loop whenever the
    // window manager changes the frame of window `azonosító` (it does when
    // the window's hints change, a fixed size dropping the resize handle).
    void változást_figyel(xcb_window_t azonosító, QObject *figyelő, std::function<void(QMargins)> ellenőriz)
    {
        m_figyeltek.removeIf([](const auto &bejegyzés) { return !bejegyzés.value().first; });
        m_figyeltek.insert(azonosító, {figyelő, std::move(ellenőriz)});
    }

    bool nativeEventFilter(const QByteArray &típus, void *üzenet, qintptr *) override
    {
        if (típus != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(üzenet);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(e);
        if (p->atom != m_kiterjedés)
            return false;
        if (const auto figyelt = m_figyeltek.constFind(p->window); figyelt != m_figyeltek.cend() && figyelt->first) {
            const xcb_window_t azonosító = p->window;
            const xcb_atom_t kiterjedés = m_kiterjedés;
            const auto ellenőriz = figyelt->second;
            QMetaObject::invokeMethod(figyelt->first, [azonosító, kiterjedés, ellenőriz] {
                if (const auto k = olvas(azonosító, kiterjedés))
                    ellenőriz(*k);
            }, Qt::QueuedConnection);
        }
        if (!m_ablakok.contains(p->window))
            return false;
        const QPointer<QWidget> ablak = m_ablakok.take(p->window);
        if (ablak) {
            const xcb_window_t azonosító = p->window;
            const xcb_atom_t kiterjedés = m_kiterjedés;
            QMetaObject::invokeMethod(ablak, [ablak, azonosító, kiterjedés] {
                if (ablak)
                    megjött(ablak, azonosító, kiterjedés);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The frame the window manager has set on window `azonosító`, if any.
    static std::optional<QMargins> olvas(xcb_window_t azonosító, xcb_atom_t kiterjedés)
    {
        xcb_connection_t *c = kapcsolat();
        if (!c)
            return std::nullopt;
        const Válasz<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c, xcb_get_property(c, 0, azonosító, kiterjedés, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
            return std::nullopt;
        // left, right, top, bottom
        const auto *k = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
        return QMargins(int(k[0]), int(k[2]), int(k[1]), int(k[3]));
    }

    static void megjött(QWidget *ablak, xcb_window_t azonosító, xcb_atom_t kiterjedés)
    {
        Várakozó *v = Várakozó::ablaké(ablak);
        if (!v || !v->vár_még())
            return;  // too late: the window went on without it
        if (const auto k = olvas(azonosító, kiterjedés))
            ablak->setProperty(ígért_keret, QVariant::fromValue(*k));
        v->kész();
    }

    xcb_atom_t m_kiterjedés = XCB_ATOM_NONE;
    QHash<xcb_window_t, QPointer<QWidget>> m_ablakok;
    QHash<xcb_window_t, std::pair<QPointer<QObject>, std::function<void(QMargins)>>> m_figyeltek;
};

}  // namespace részlet

// Asks the window manager for the frame it will give `ablak`, a top-level
// window not shown yet, without waiting for it: the answer comes as an X
// event, and then the frame is remembered on the window and whatever was
// put off with ha_megvan() runs. After `türelem_ms` without an answer that
// work runs all the same. Nothing is asked off X, without a window manager,
// or of one that does not answer such requests; a window asked once is not
// asked again.
inline void kér(QWidget *ablak, int türelem_ms = 100)
{
    using namespace részlet;
    xcb_connection_t *c = kapcsolat();
    if (!c || !ablak->isWindow() || ablak->isVisible() || Várakozó::ablaké(ablak))
        return;
    const xcb_atom_t kérés = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (kérés == XCB_ATOM_NONE || !kérhető(c, kérés))
        return;
    // The window's type and hints are set when its native window is made;
    // the window manager sizes the frame by them.
    const auto ablakazonosító = xcb_window_t(ablak->winId());
    Válaszfigyelő::egy().figyel(ablakazonosító, atom(c, "_NET_FRAME_EXTENTS"), ablak);
    (new Várakozó(ablak))->vár(türelem_ms);

    xcb_client_message_event_t üzenet{};
    üzenet.response_type = XCB_CLIENT_MESSAGE;
    üzenet.format = 32;
    üzenet.window = ablakazonosító;
    üzenet.type = kérés;
    xcb_send_event(c, 0, gyökér(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&üzenet));
    xcb_flush(c);
}

// Runs `teendő` once the frame kér() asked for is known, or at once when
// nothing is being waited for. What waits goes with the window.
inline void ha_megvan(QWidget *ablak, std::function<void()> teendő)
{
    részlet::Várakozó *v = részlet::Várakozó::ablaké(ablak);
    if (v && v->vár_még())
        v->utána(std::move(teendő));
    else
        teendő();
}

// The frame around `ablak`: the one the window manager last said it gives
// the window (it says so again whenever it changes it, which Qt may not see
// at once), else the one Qt knows once the window is mapped, else none.
inline QMargins keret(const QWidget *ablak)
{
    const QVariant mondott = ablak->property(ígért_keret);
    if (mondott.isValid())
        return mondott.value<QMargins>();
    return részlet::qt_tudja(ablak);
}

// Runs `igazít` again once the window is shown and Qt knows its real frame,
// when that differs from the frame it was placed by: a window manager sizes
// its promise by the hints of the moment, and a window made fixed-size later
// loses its resize handle, maybe only after the window is up. Runs each time
// the frame changes (seen at a paint or a move, or told by the window
// manager), never on a mere move, so a window the user moved stays where it
// was put.
class Figyelő : public QObject
{
public:
    Figyelő(QWidget *ablak, std::function<void()> igazít)
        : QObject(ablak)
        , m_ablak(ablak)
        , m_igazít(std::move(igazít))
    {
        // A window manager that was asked for the frame says each change of
        // it; from any other, the frame is what Qt learns once the window is
        // up (the first paint comes after it is mapped, and so framed).
        m_mondja = részlet::Várakozó::ablaké(ablak) != nullptr;
        if (m_mondja)
            részlet::Válaszfigyelő::egy().változást_figyel(xcb_window_t(ablak->winId()), this,
                                                           [this](QMargins k) { ellenőriz(k); });
        else
            ablak->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint || e->type() == QEvent::Move)
            ellenőriz(részlet::qt_tudja(m_ablak));
        return false;
    }

private:
    void ellenőriz(const QMargins &valódi)
    {
        if (valódi.isNull() || valódi == m_ablak->property(ígért_keret).value<QMargins>())
            return;
        m_ablak->setProperty(ígért_keret, QVariant::fromValue(valódi));
        if (m_ablak->isVisible()
            && !(m_ablak->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            m_igazít();
    }

    bool m_mondja = false;


    QWidget *m_ablak;
    std::function<void()> m_igazít;
};

// Watches `ablak` with a Figyelő unless it already has one.
inline void figyel(QWidget *ablak, std::function<void()> igazít)
{
    const char *const figyelve = "zimzom_keret_figyelve";
    if (ablak->property(figyelve).toBool())
        return;
    ablak->setProperty(figyelve, true);
    new Figyelő(ablak, std::move(igazít));
}

}  // namespace ablakkeret
