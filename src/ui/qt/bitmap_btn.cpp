/*
 * Draws a push button from four looks chosen at each paint. setBitmaps loads the images by
 * resource number, and the enter, leave and focus-out handlers keep a hover flag. currentLook
 * combines that flag with the enabled and pressed states through the core's rule. paintEvent draws
 * the chosen image, or a plain face with the caption when that image is null.
 */
#include "ui/qt/bitmap_btn.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>

#include "core/app/view/window_view.h"
#include "ui/qt/ui_images.h"

namespace vantro {

CBitmapBtn::CBitmapBtn(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::ClickFocus);
  // Tells Qt the paint covers the widget, so it does not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CBitmapBtn::setBitmaps(int normal, int hover, int pressed, int disabled) {
  ids_ = {normal, hover, pressed, disabled};
  // ids_ and bitmaps_ share the index order of Look, so bitmaps_[look] finds a look's image; a
  // null image from uiImage makes paintEvent draw the fallback.
  for (std::size_t i = 0; i < ids_.size(); ++i) bitmaps_[i] = uiImage(ids_[i]);
  hover_ = false;
}

CBitmapBtn::Look CBitmapBtn::currentLook() const {
  // The switch maps the core's state onto Look; Normal breaks to the return below, so anything
  // outside the four cases also ends as NORMAL.
  switch (buttonLookState(isEnabled(), isDown(), hover_)) {
    case ButtonLookState::Disabled:
      return DISABLED;
    case ButtonLookState::Pressed:
      return PRESSED;
    case ButtonLookState::Hover:
      return HOVER;
    case ButtonLookState::Normal:
      break;
  }
  return NORMAL;
}

QSize CBitmapBtn::sizeHint() const {
  return {98, 30};
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Look look = currentLook();
  const QImage& bitmap = bitmaps_[look];
  if (bitmap.isNull()) {
    paintFallback(painter, look);
    return;
  }
  // The source rectangle is the widget's rect, so only the image's top-left part of the button's
  // size is drawn.
  painter.drawImage(QPoint(0, 0), bitmap, rect());
}

void CBitmapBtn::paintFallback(QPainter& painter, Look look) {
  // Indexed by Look: NORMAL, HOVER, PRESSED, DISABLED.
  static constexpr std::array<QRgb, 4> faces = {0x2E8B3A, 0x4CB85A, 0x1F5E27, 0x8A8A8A};
  painter.fillRect(rect(), QColor::fromRgb(faces[look]));
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text());
}

void CBitmapBtn::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  // A drag that started elsewhere does not light the button up, nor does a pointer passing
  // over the window while another program is in use.
  if (QApplication::mouseButtons() & Qt::LeftButton) return;
  if (!window()->isActiveWindow()) return;
  setHover(true);
}

void CBitmapBtn::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  setHover(false);
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  setHover(false);
}

void CBitmapBtn::setHover(bool hover) {
  // Repaints only on a change, so repeated leave and focus-out events cost no paint.
  if (hover_ == hover) return;
  hover_ = hover;
  update();
}

}  // namespace vantro
