#include "image_files.h"

#include <QImageWriter>

namespace art {
namespace {

// 96 dots per inch, written into both formats' headers instead of the screen's value.
constexpr int DOTS_PER_METRE = 3780;

QImage withFixedResolution(QImage image) {
  image.setDotsPerMeterX(DOTS_PER_METRE);
  image.setDotsPerMeterY(DOTS_PER_METRE);
  return image;
}

}  // namespace

bool writeBmp24(const QImage& image, const QString& path) {
  // Qt's BMP writer stores 32-bit images as 24 bits per pixel, without the alpha byte.
  QImageWriter writer(path, "bmp");
  return writer.write(withFixedResolution(image.convertToFormat(QImage::Format_RGB32)));
}

bool writePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setQuality(0);  // the strongest zlib level
  return writer.write(withFixedResolution(image.convertToFormat(QImage::Format_ARGB32)));
}

}  // namespace art
