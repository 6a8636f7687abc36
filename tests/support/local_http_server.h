#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in for the maker's web server on 127.0.0.1: it records each request
// (request line and headers) and answers with the bytes it was given, or not
// at all when silent is set. It runs on the thread of the test, so the test
// must let the event loop run while a request is on its way.
class Local_Http_Server : public QObject {
public:
    QList<QByteArray> requests;
    QByteArray response;
    bool silent = false;

    Local_Http_Server()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            }
        });
    }

    // The server as the version check names it: host and port.
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

    // A complete answer with status line, headers and body.
    static QByteArray Answer(const QByteArray& status, const QByteArray& body, const QByteArray& extra = {})
    {
        return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n" + extra + "\r\n" + body;
    }

private:
    void Read(QTcpSocket* socket)
    {
        QByteArray& pending = pending_[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        requests.append(pending);
        pending.clear();
        if (silent)
            return;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
