#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vantro::test_support {

// Takes the place of the user's browser for the given URL schemes while it lives: every page the
// program opens is recorded instead.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  explicit UrlRecorder(QStringList schemes = {"https", "http", "file", "mailto"})
      : schemes_(std::move(schemes)) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~UrlRecorder() override {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }

  const QList<QUrl>& opened() const { return opened_; }

 public slots:
  void open(const QUrl& url) { opened_.append(url); }

 private:
  QStringList schemes_;
  QList<QUrl> opened_;
};

}  // namespace vantro::test_support
