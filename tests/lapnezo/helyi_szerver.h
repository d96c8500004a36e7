// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny HTTP server on 127.0.0.1 for the viewer's tests: each path answers
// with a fixed page; the answer for one path can be held back until the test
// lets it go, so the test sees the browser while it is still loading.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <utility>

// Pages added with lap are served by path from m_lapok. A request for the path passed to
// visszatart is parked in m_várók until elenged answers it. Signals are wired only to lambdas.
class HelyiSzerver : public QObject
{
public:
    HelyiSzerver()
    {
        // One newConnection signal may stand for several pending connections, so the loop takes
        // them all.
        QObject::connect(&m_szerver, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *kapcsolat = m_szerver.nextPendingConnection())
                fogad(kapcsolat);
        });
        // With no port given, the system picks a free one; cím reads it back from serverPort.
        m_szerver.listen(QHostAddress::LocalHost);
    }

    void lap(const QByteArray &út, const QByteArray &html) { m_lapok.insert(út, html); }
    QUrl cím(const QString &út) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_szerver.serverPort()).arg(út));
    }

    // Requests for this path wait for elenged().
    void visszatart(const QByteArray &út) { m_visszatartott = út; }
    void elenged()
    {
        // The hold is cleared first, so requests arriving from now on are answered at once.
        m_visszatartott.clear();
        // std::exchange empties m_várók before the answers are sent; the null check skips sockets
        // that disconnected and were deleted while they waited.
        const auto várók = std::exchange(m_várók, {});
        for (const auto &[kapcsolat, út] : várók)
            if (kapcsolat)
                válaszol(kapcsolat, út);
    }
    int várakozók() const { return int(m_várók.size()); }

private:
    void fogad(QTcpSocket *kapcsolat)
    {
        // Each socket deletes itself on disconnect, which is why waiting sockets are kept behind a
        // QPointer.
        QObject::connect(kapcsolat, &QTcpSocket::disconnected, kapcsolat, &QObject::deleteLater);
        // The buffer is shared with the lambda, so a request that arrives over several readyRead
        // calls builds up in one place for each connection.
        auto kérés = std::make_shared<QByteArray>();
        QObject::connect(kapcsolat, &QTcpSocket::readyRead, kapcsolat, [this, kapcsolat, kérés] {
            *kérés += kapcsolat->readAll();
            // Only a complete header block, ended by a blank line, is handled; any body is
            // ignored.
            if (!kérés->contains("\r\n\r\n"))
                return;
            // The request line "GET /masodik HTTP/1.1" splits on spaces, and element 1 is
            // "/masodik"; value(1) gives an empty path if the line is malformed.
            const QByteArray út = kérés->split(' ').value(1);
            kérés->clear();
            if (!m_visszatartott.isEmpty() && út == m_visszatartott)
                m_várók.append({QPointer<QTcpSocket>(kapcsolat), út});
            else
                válaszol(kapcsolat, út);
        });
    }

    void válaszol(QTcpSocket *kapcsolat, const QByteArray &út)
    {
        const bool van = m_lapok.contains(út);
        // An unknown path gets a 404 with a small page as its body.
        const QByteArray törzs = m_lapok.value(út, "<html><title>nincs</title></html>");
        // Content-Length and Connection: close tell the browser where the answer ends, and
        // no-store makes it ask the server again on a repeated visit.
        kapcsolat->write(QByteArray(van ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                         + "Content-Type: text/html; charset=utf-8\r\n"
                         + "Cache-Control: no-store\r\n"
                         + "Connection: close\r\n"
                         + "Content-Length: " + QByteArray::number(törzs.size()) + "\r\n\r\n" + törzs);
        kapcsolat->disconnectFromHost();
    }

    QTcpServer m_szerver;
    QHash<QByteArray, QByteArray> m_lapok;
    QByteArray m_visszatartott;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> m_várók;
};
