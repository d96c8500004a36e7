// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a reachable display: both programs say so in one sentence
// and exit with status 2, instead of Qt's X plugin aborting with a core dump.
// Header only, so both programs can use it without linking each other.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <cstdio>

namespace kijelzo {

inline constexpr int kilépési_kód = 2;

// Whether a window can be shown at all: a display, or a platform chosen by hand.
inline bool van_kijelző()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Prints the program's one sentence; returns the exit code.
inline int nincs_kijelző(const char *mondat)
{
    std::fputs(mondat, stderr);
    std::fputc('\n', stderr);
    return kilépési_kód;
}

// Lives across the construction of the application object. When Qt would
// take the X server anyway, it is asked for X with a quiet fallback to the
// "minimal" platform: a DISPLAY whose server is not there then gives a
// running application on "minimal" instead of an abort, and costs nothing
// extra when the server is there (no probe connection of our own). Qt's
// messages from the attempt are held back and passed on only when X was
// reached, so a failed attempt prints nothing but our sentence.
class XPróba
{
public:
    XPróba()
    {
        const QByteArray kért = qgetenv("QT_QPA_PLATFORM");
        m_próbál = (kért.isEmpty() || kért == "xcb") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qgetenv("XDG_SESSION_TYPE") != "wayland";
        if (!m_próbál)
            return;
        m_kért = kért;
        qputenv("QT_QPA_PLATFORM", "xcb;minimal");
        tartott().clear();
        előző() = qInstallMessageHandler(&visszatart);
    }

    // After the application object exists: true when windows can be shown.
    // The environment and the message handler are as they were before.
    bool elérte()
    {
        if (!m_próbál)
            return true;
        m_próbál = false;
        if (m_kért.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", m_kért);
        qInstallMessageHandler(előző());
        const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
        if (x) {
            for (const Üzenet &ü : tartott())
                továbbad(ü);
        }
        tartott().clear();
        return x;
    }

    ~XPróba() { elérte(); }
    XPróba(const XPróba &) = delete;
    XPróba &operator=(const XPróba &) = delete;

private:
    struct Üzenet
    {
        QtMsgType típus;
        QByteArray fájl, függvény, kategória;
        int sor;
        QString szöveg;
    };

    static QVector<Üzenet> &tartott()
    {
        static QVector<Üzenet> ü;
        return ü;
    }
    static QtMessageHandler &előző()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }

    static void továbbad(const Üzenet &ü)
    {
        const QMessageLogContext hely(ü.fájl.isNull() ? nullptr : ü.fájl.constData(), ü.sor,
                                      ü.függvény.isNull() ? nullptr : ü.függvény.constData(),
                                      ü.kategória.isNull() ? nullptr : ü.kategória.constData());
        qt_message_output(ü.típus, hely, ü.szöveg);
    }

    static void visszatart(QtMsgType típus, const QMessageLogContext &hely, const QString &szöveg)
    {
        Üzenet ü{típus, QByteArray(hely.file), QByteArray(hely.function), QByteArray(hely.category),
                 hely.line, szöveg};
        if (típus != QtFatalMsg) {
            tartott().append(std::move(ü));
            return;
        }
        // Qt ends the program after this one: let everything out first.
        qInstallMessageHandler(előző());
        for (const Üzenet &t : tartott())
            továbbad(t);
        tartott().clear();
        továbbad(ü);
    }

    bool m_próbál = false;
    QByteArray m_kért;
};

}  // namespace kijelzo
