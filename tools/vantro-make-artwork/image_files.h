#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes `image` as an uncompressed 24-bit .bmp file. False when the file cannot be written.
bool writeBmp24(const QImage& image, const QString& path);

// Writes `image` as a PNG with alpha, at a fixed compression level and without time or text
// chunks, so the bytes depend on the pixels only.
bool writePng(const QImage& image, const QString& path);

}  // namespace art
