#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "core/image/bitmap.h"

namespace vantro {

// A bitmap drawn with white as the transparent colour, at its own size or stretched. The
// board display draws its hint marker and the captured board and button pictures with it.
class CTransBmp {
 public:
  CTransBmp() = default;
  explicit CTransBmp(const QImage& image) { attach(image); }
  virtual ~CTransBmp() = default;
  CTransBmp(const CTransBmp&) = default;
  CTransBmp& operator=(const CTransBmp&) = default;

  void attach(const QImage& image);
  bool isEmpty() const { return picture_.isNull(); }
  QSize getSize() const { return picture_.size(); }
  // One bit per pixel: 1 where the bitmap is white (shows what lies below), else 0.
  QImage createMask() const;

  // Without a bitmap both draw nothing.
  void draw(QPainter& painter, int x, int y) const;
  // Scaled smoothly; white stays transparent.
  void drawStretched(QPainter& painter, int x, int y, int width, int height) const;

 private:
  QImage picture_;  // white already made transparent
};

// A captured picture as Qt draws it.
QImage toQImage(const Bitmap& bitmap);

}  // namespace vantro
