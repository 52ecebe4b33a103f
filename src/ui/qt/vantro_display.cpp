/*
 * Paints the board frame given to showFrame. It draws the skin (or a flat colour when there is no
 * skin), then the frame's picture, then the hint marker. showFrame keeps a converted copy of the
 * frame's picture, so paints never convert it again. The marker comes from resources or from a
 * triangle drawn here.
 */
#include "ui/qt/vantro_display.h"

#include "ui/qt/buffer_dc.h"
#include "ui/qt/ui_images.h"

namespace vantro {

VantroDisplay::VantroDisplay(QWidget* parent)
    : QWidget(parent),
      skinBackground_(uiImage(SKIN_BITMAP)),
      markerBitmap_(uiImage(HINT_MARKER_BITMAP)) {
  // The paint covers the whole panel, so it never flickers through a blank background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (markerBitmap_.isEmpty()) {
    // A stand-in marker: a red triangle pointing down on white.
    QImage drawn(23, 23, QImage::Format_RGB32);
    // The white background becomes transparent in attach, so only the red triangle shows.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 20, 20));
    const QPoint corners[] = {{1, 3}, {21, 3}, {11, 20}};
    painter.drawPolygon(corners, 3);
    // The painter is ended before attach, so the image is complete when it is copied.
    painter.end();
    markerBitmap_.attach(drawn);
  }
}

void VantroDisplay::showFrame(const BoardFrame& frame) {
  // An equal frame neither converts nor repaints.
  if (frame == frame_) return;
  // Only a different image is converted again; a frame without an image clears the picture.
  if (frame.image != frame_.image) picture_ = frame.image ? toQImage(*frame.image) : QImage();
  frame_ = frame;
  update();
}

void VantroDisplay::paintEvent(QPaintEvent*) {
  CBufferDC dc(*this);
  QPainter& painter = dc.painter();
  if (skinBackground_.isNull()) {
    painter.fillRect(rect(), QColor(12, 20, 40));
  } else {
    // The source rectangle at SKIN_ORIGIN takes exactly the part of the skin beneath the panel.
    painter.drawImage(QPoint(0, 0), skinBackground_, QRect(SKIN_ORIGIN, size()));
  }
  const BoardFrame& frame = frame_;
  if (!picture_.isNull()) {
    // A button is drawn at its own size and a board picture is stretched to drawnSize; any other
    // kind draws no picture.
    if (frame.picture == DisplayModel::Picture::Button) {
      CTransBmp(picture_).draw(painter, frame.pictureAt.x, frame.pictureAt.y);
    } else if (frame.picture == DisplayModel::Picture::BoardPicture) {
      CTransBmp(picture_).drawStretched(painter, frame.pictureAt.x, frame.pictureAt.y,
                                        frame.drawnSize.width, frame.drawnSize.height);
    }
  }
  // The marker is drawn last, so it lies above the picture.
  if (frame.marker) markerBitmap_.draw(painter, frame.markerAt.x, frame.markerAt.y);
}

}  // namespace vantro
