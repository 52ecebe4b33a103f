/*
 * Draws a link as centred blue text, with a focus frame while it has the focus. It opens its
 * target through the desktop's URL handler on a left-button release inside it, or on Space, Return
 * or Enter. Each open also emits opened with the target, so the owner can follow it.
 */
#include "ui/qt/dialogs/link_area.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vantro {

LinkArea::LinkArea(const QString& text, const QUrl& target, QWidget* parent)
    : QWidget(parent), text_(text), target_(target) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  // The tooltip and the accessible description show the real target, which may differ from the
  // text.
  setToolTip(target.toDisplayString());
  setAccessibleName(text);
  setAccessibleDescription(target.toDisplayString());
  // Expands across but keeps a fixed height, so the whole width of its grid cell is clickable.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LinkArea::sizeHint() const {
  const QFontMetrics metrics(font());
  // Eight pixels wider and four taller than the text; a text 100 pixels wide asks for 108.
  return {metrics.horizontalAdvance(text_) + 8, metrics.height() + 4};
}

void LinkArea::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(QColor(0, 0, 255));
  painter.drawText(rect(), Qt::AlignCenter, text_);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void LinkArea::mouseReleaseEvent(QMouseEvent* event) {
  // Released inside the area, as a button would: dragging off it cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    open();
    event->accept();
    return;
  }
  // Other buttons, and releases outside the area, go to QWidget's handling.
  QWidget::mouseReleaseEvent(event);
}

void LinkArea::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      open();
      event->accept();
      return;
    default:
      // Other keys go to QWidget, which passes them on to the parent.
      QWidget::keyPressEvent(event);
  }
}

void LinkArea::open() {
  // Failures (no browser) are the desktop's to show; nothing is reported here.
  QDesktopServices::openUrl(target_);
  emit opened(target_);
}

}  // namespace vantro
