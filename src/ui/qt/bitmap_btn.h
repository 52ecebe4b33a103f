#pragma once

#include <QAbstractButton>
#include <QImage>
#include <array>

namespace vantro {

// A push button drawn from four bitmaps: normal, hover, pressed and disabled. Hovering lights
// it up only while the program is the active application, no drag from elsewhere enters it
// and the button is enabled.
// The pointer turns into a hand over it, and the Tab key skips it.
class CBitmapBtn : public QAbstractButton {
  Q_OBJECT

 public:
  enum Look { NORMAL = 0, HOVER = 1, PRESSED = 2, DISABLED = 3 };

  explicit CBitmapBtn(const QString& caption, QWidget* parent = nullptr);

  // Resource numbers of the four looks. Clears the hover look; does not repaint (the callers
  // do when they are done changing looks).
  void setBitmaps(int normal, int hover, int pressed, int disabled);

  // The look a paint draws now: disabled, else pressed, else hover, else normal (the core's
  // rule, buttonLookState).
  Look currentLook() const;
  // The resource number of a look (0 before setBitmaps).
  int bitmapId(Look look) const { return ids_[look]; }
  bool isHovered() const { return hover_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void setHover(bool hover);
  // Without artwork: a plain face with the caption, in the look's colour.
  void paintFallback(QPainter& painter, Look look);

  bool hover_ = false;
  std::array<int, 4> ids_{};
  std::array<QImage, 4> bitmaps_{};
};

}  // namespace vantro
