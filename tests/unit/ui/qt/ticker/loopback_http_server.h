#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

namespace vantro::test {

// An HTTP server on 127.0.0.1 that answers every request with the same bytes and closes the
// connection; with no bytes it reads the request and never answers.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(QByteArray response);

  // The address of `path` on this server.
  QString url(const QString& path = QStringLiteral("/tickertext/ticker.txt")) const;
  bool isListening() const { return server_.isListening(); }

 private:
  QByteArray response_;
  QTcpServer server_;
};

// A whole response: status line, Content-Length unless left out, the body.
QByteArray httpResponse(int status, const QByteArray& body, bool withLength = true);

// An address on 127.0.0.1 where nothing listens.
QString closedPortUrl();

}  // namespace vantro::test
