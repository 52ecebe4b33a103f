/*
 * Paints off-screen into an image sized in device pixels, then copies it once on destruction.
 */
#include "ui/qt/buffer_dc.h"

namespace vantro {

CBufferDC::CBufferDC(QWidget& widget)
    : widget_(widget), buffer_(widget.size() * widget.devicePixelRatio(), QImage::Format_RGB32) {
  buffer_.setDevicePixelRatio(widget.devicePixelRatio());
  painter_.emplace(&buffer_);
}

CBufferDC::~CBufferDC() {
  // Ends the image's painter before drawing the image.
  painter_.reset();
  QPainter screen(&widget_);
  screen.drawImage(0, 0, buffer_);
}

}  // namespace vantro
