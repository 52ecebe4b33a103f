#pragma once

#include <QImage>
#include <QWidget>

#include "core/app/view/window_layout.h"
#include "core/app/view/window_view.h"
#include "ui/qt/trans_bmp.h"

namespace vantro {

// The panel at the top of the main window: paints the board frame it was given (the captured
// board or the button the game shows, and the red marker on the suggested move) over the part
// of the skin it covers, so it looks transparent. What the frame holds, and when the marker
// blinks, is the core's to decide.
class VantroDisplay : public QWidget {
  Q_OBJECT

 public:
  // Where the display sits in the main window; its background is the skin from that point.
  static constexpr QPoint SKIN_ORIGIN{DISPLAY_RECT.left, DISPLAY_RECT.top};

  explicit VantroDisplay(QWidget* parent = nullptr);

  // Repaints with `frame` when it differs from the one shown.
  void showFrame(const BoardFrame& frame);
  const BoardFrame& frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BoardFrame frame_;
  // The frame's picture, converted once per picture.
  QImage picture_;
  QImage skinBackground_;
  CTransBmp markerBitmap_;
};

}  // namespace vantro
