/*
 * A loopback HTTP server that answers every request with one fixed response, on a port the system
 * picks, for tests of code that fetches URLs. There are also helpers that build a raw response and
 * a URL for a port nothing listens on.
 */
#include "loopback_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace vantro::test {

// Port 0 lets the system choose a free port, which url() reads back with serverPort.
LoopbackHttpServer::LoopbackHttpServer(QByteArray response) : response_(std::move(response)) {
  server_.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // The server answers only once the header's blank line is within the first 64 KiB of the
        // request; an empty response_ means it never answers.
        if (response_.isEmpty() || !socket->peek(64 * 1024).contains("\r\n\r\n")) return;
        socket->readAll();
        socket->write(response_);
        // The server disconnects after writing, which ends the body when no Content-Length was
        // sent; the socket deletes itself once it is disconnected.
        socket->disconnectFromHost();
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString LoopbackHttpServer::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

// With withLength false, Content-Length is left out, so the client can find the end of the body
// only when the connection closes.
QByteArray httpResponse(int status, const QByteArray& body, bool withLength) {
  QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  if (withLength) response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  response += "Content-Type: text/plain\r\nConnection: close\r\n\r\n";
  return response + body;
}

// Binds a free port and closes it again, so the returned URL points at a port with nothing
// listening on it.
QString closedPortUrl() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/tickertext/ticker.txt").arg(port);
}

}  // namespace vantro::test
