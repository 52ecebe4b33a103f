/*
 * Paints one button face per state. lookOf picks the colours, the treatment of the upper rim and
 * the caption shadow for the state. makeButton draws a rounded gradient face on the recess colour,
 * then a light line or an inner shadow along the top, then the caption centred in bold at 13
 * pixels.
 */
#include "button_art.h"

#include <QLinearGradient>
#include <QPainter>

#include "art_palette.h"
#include "skin_layout.h"

namespace art {
namespace {

struct ButtonLook {
  QColor top;
  QColor bottom;
  QColor border;
  QColor caption;
  QColor captionShadow;  // transparent for none
  int sheen;             // alpha of the highlight along the upper rim
};

// Normal falls out of the switch to the final return, which also serves any unlisted value. Only
// Pressed has sheen 0, which selects the inner shadow in makeButton; only Disabled has a fully
// transparent shadow, so its caption is drawn once.
ButtonLook lookOf(ButtonState state) {
  switch (state) {
    case ButtonState::Hover:
      return {QColor(0x7c, 0xe0, 0x8c),      QColor(0x2f, 0xa8, 0x4c),
              QColor(0x15, 0x5c, 0x27),      Qt::white,
              QColor(0x0c, 0x3d, 0x19, 170), 110};
    case ButtonState::Pressed:
      return {QColor(0x1c, 0x6e, 0x33), QColor(0x28, 0x8a, 0x42),      QColor(0x0b, 0x3a, 0x19),
              QColor(0xe6, 0xf4, 0xe8), QColor(0x06, 0x26, 0x0f, 170), 0};
    case ButtonState::Disabled:
      return {QColor(0x6a, 0x72, 0x80), QColor(0x4a, 0x51, 0x5d), QColor(0x2c, 0x31, 0x3a),
              QColor(0xa9, 0xb0, 0xbb), QColor(0, 0, 0, 0),       45};
    case ButtonState::Normal:
      break;
  }
  return {QColor(0x52, 0xcb, 0x6a),      QColor(0x1f, 0x8a, 0x3c),
          QColor(0x10, 0x4e, 0x21),      Qt::white,
          QColor(0x0a, 0x35, 0x15, 170), 80};
}

}  // namespace

QImage makeButton(const ArtFonts& fonts, const QString& caption, ButtonState state) {
  const ButtonLook look = lookOf(state);
  QImage image(BUTTON_WIDTH, BUTTON_HEIGHT, QImage::Format_RGB32);
  // Filling with RECESS first makes the corners outside the rounded rectangle match the skin's
  // slot colour.
  image.fill(RECESS);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  // The half-pixel offset puts the 1-pixel border on pixel centres, so it covers whole pixels from
  // 0 to width - 1 rather than blurring over two.
  const QRectF face(0.5, 0.5, BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, look.top);
  fill.setColorAt(1, look.bottom);
  painter.setPen(QPen(look.border, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(face, 6, 6);

  painter.setBrush(Qt::NoBrush);
  if (look.sheen > 0) {
    painter.setPen(QPen(QColor(255, 255, 255, look.sheen), 1));
    painter.drawLine(QPointF(6, 1.5), QPointF(BUTTON_WIDTH - 6, 1.5));
  } else {
    // Pressed in: a shadow along the inside of the upper rim.
    painter.setPen(QPen(QColor(0, 0, 0, 90), 2));
    painter.drawLine(QPointF(5, 2), QPointF(BUTTON_WIDTH - 5, 2));
  }

  // The pressed face moves its caption one pixel down and right, as if pushed.
  const int shift = state == ButtonState::Pressed ? 1 : 0;
  // The box sits one pixel higher in every state, and the shadow copy below is drawn one pixel
  // lower than the box.
  const QRectF captionBox(shift, shift - 1, BUTTON_WIDTH, BUTTON_HEIGHT);
  painter.setFont(fixedFont(fonts.sansBold, 13, true));
  if (look.captionShadow.alpha() > 0) {
    painter.setPen(look.captionShadow);
    painter.drawText(captionBox.translated(0, 1), Qt::AlignCenter, caption);
  }
  painter.setPen(look.caption);
  painter.drawText(captionBox, Qt::AlignCenter, caption);
  return image;
}

}  // namespace art
