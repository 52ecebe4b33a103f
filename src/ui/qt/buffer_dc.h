#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>

namespace vantro {

// The painter of one paint event that draws off-screen and reaches the window in one copy.
// Qt widgets already paint through a back buffer of their own, so this adds no flicker
// protection there; it keeps the paint's shape (draw everything into a client-sized image,
// copy once at the end) that the board display relies on and that a front end without a
// back buffer needs. Make it at the start of a paint event; the copy happens on destruction.
class CBufferDC {
 public:
  explicit CBufferDC(QWidget& widget);
  ~CBufferDC();
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;

  QPainter& painter() { return *painter_; }
  // The off-screen picture as drawn so far.
  const QImage& buffer() const { return buffer_; }

 private:
  QWidget& widget_;
  QImage buffer_;
  std::optional<QPainter> painter_;
};

}  // namespace vantro
