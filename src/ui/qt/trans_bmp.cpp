/*
 * Makes exact opaque white transparent. attach clears those pixels once to transparent black and
 * stores the picture premultiplied; the draw functions then paint it as is, and a null picture
 * draws nothing. toQImage copies a Bitmap's rows into a Qt image that owns its pixels.
 */
#include "ui/qt/trans_bmp.h"

namespace vantro {

namespace {
constexpr QRgb WHITE = 0xFFFFFFFFu;
}

void CTransBmp::attach(const QImage& image) {
  if (image.isNull()) {
    picture_ = QImage();
    return;
  }
  // After ARGB32 conversion, each pixel is one 32-bit value. Only 0xFFFFFFFF matches, so
  // near-white stays opaque.
  picture_ = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int x = 0; x < picture_.width(); ++x) {
      if (line[x] == WHITE) line[x] = 0;
    }
  }
  // The premultiplied format is what the painter draws.
  picture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage CTransBmp::createMask() const {
  if (picture_.isNull()) return {};
  // Every pixel equal to 0 is marked, the former white ones included.
  return picture_.convertToFormat(QImage::Format_ARGB32).createMaskFromColor(0u, Qt::MaskInColor);
}

void CTransBmp::draw(QPainter& painter, int x, int y) const {
  if (!picture_.isNull()) painter.drawImage(x, y, picture_);
}

void CTransBmp::drawStretched(QPainter& painter, int x, int y, int width, int height) const {
  if (picture_.isNull() || width <= 0 || height <= 0) return;
  // At the same size, the picture is drawn without making a scaled copy.
  if (picture_.size() == QSize(width, height)) {
    painter.drawImage(x, y, picture_);
    return;
  }
  painter.drawImage(
      x, y, picture_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage toQImage(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  // The view wraps the bitmap's memory, using its stride, without copying. copy() gives the result
  // its own pixels, so it does not depend on the bitmap's lifetime.
  const QImage view(bitmap.row(0), bitmap.width(), bitmap.height(), bitmap.stride(),
                    QImage::Format_BGR888);
  return view.copy();
}

}  // namespace vantro
