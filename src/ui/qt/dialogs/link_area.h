#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

namespace vantro {

// A web link drawn as blue text centred in its area. The whole area is the link: the pointer
// turns into the hand anywhere over it, and a click opens the page in the user's browser. The
// text shown need not be the address opened (the contact area shows the support address but
// opens the contact page). It takes the keyboard focus, and Space or Enter opens it too.
class LinkArea : public QWidget {
  Q_OBJECT

 public:
  LinkArea(const QString& text, const QUrl& target, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  const QUrl& target() const { return target_; }

  QSize sizeHint() const override;

 signals:
  void opened(const QUrl& target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void open();

  QString text_;
  QUrl target_;
};

}  // namespace vantro
