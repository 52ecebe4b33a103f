/*
 * Downloads the ticker file into memory with one GET per start call and reports through the
 * completion from the event loop. A single-shot deadline aborts the reply; the size limit is
 * checked against the announced length and against each received chunk; the finished handler
 * gathers the rest and decides success. The body buffer is shared between the read and finish
 * handlers, and the timer and handlers die with the reply.
 */
#include "ui/qt/ticker/qt_ticker_downloader.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace vantro {
namespace {

// Not ok, no body, and the failure text.
TickerDownload failed() {
  return {false, {}, TICKER_DOWNLOAD_FAILED};
}

bool isFetchable(const QUrl& address) {
  const QString scheme = address.scheme();
  return address.isValid() && (scheme == "http" || scheme == "https") && !address.host().isEmpty();
}

// A missing status, or one outside 200 to 299 such as 304 or 404, fails.
bool isSuccessStatus(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
}

}  // namespace

void QtTickerDownloader::start(const std::string& url, Completion completion) {
  // StrictMode refuses a malformed address instead of repairing it.
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  // The timer's context is network_, so the failure is never delivered once the downloader is
  // gone.
  if (!isFetchable(address)) {
    // Reported from the event loop like every other outcome, so callers see one order of events.
    QTimer::singleShot(0, &network_,
                       [completion = std::move(completion)] { completion(failed()); });
    return;
  }

  QNetworkRequest request(address);
  // Always the server's current file, and nothing of it kept on disk.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // The reply is created under network_, so destroying the downloader takes it along.
  QNetworkReply* reply = network_.get(request);

  // Copied into the handlers so none of them reads the downloader itself.
  const qint64 sizeLimit = limits_.bytes;
  auto body = std::make_shared<QByteArray>();
  // A child of the reply, deleted with it; its abort makes the reply finish with an error.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline->start(limits_.time);

  // A server that announces too big a file is not waited for.
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, sizeLimit] {
    // Without a length header the download proceeds and only the chunk check applies; with the
    // default limit of 262144, an announced 300000 aborts at once.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > sizeLimit) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, sizeLimit] {
    body->append(reply->readAll());
    // Aborting once over the limit stops the transfer early; finished then fails it.
    if (body->size() > sizeLimit) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, body, deadline, sizeLimit, completion = std::move(completion)] {
                     // Stopped so a late timeout cannot abort the reply during this handler;
                     // deleteLater keeps the reply valid until the handler returns.
                     deadline->stop();
                     reply->deleteLater();
                     // Bytes still unread are taken only when the transfer succeeded.
                     if (reply->error() == QNetworkReply::NoError) body->append(reply->readAll());
                     // A network error, which includes an abort by the deadline or a size check, a
                     // non-success status or a final body over the limit all fail the same way.
                     if (reply->error() != QNetworkReply::NoError || !isSuccessStatus(*reply) ||
                         body->size() > sizeLimit) {
                       completion(failed());
                       return;
                     }
                     completion({true, body->toStdString(), {}});
                   });
}

}  // namespace vantro
