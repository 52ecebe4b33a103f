/*
 * Paints the board panel from a DisplayModel. setBoard and showHint feed the model and ask for a
 * repaint. Each paint takes the model's next frame and draws it from the pictures in the
 * DisplaySources. The sources are pointers set by setSources and read on every paint; a missing
 * one means no picture, no published move, or hints not forced. The frame drawn is kept for
 * lastFrame.
 */
#include "ui/vantro_display.h"

#include <stdexcept>

#include "ui/buffer_dc.h"
#include "ui/ui_images.h"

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
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 20, 20));
    const QPoint corners[] = {{1, 3}, {21, 3}, {11, 20}};
    painter.drawPolygon(corners, 3);
    painter.end();
    markerBitmap_.attach(drawn);
  }
}

void VantroDisplay::setBoard(const BoardSnapshot& snapshot) {
  model_.setBoard(snapshot);
  update();
}

void VantroDisplay::showHint(const MoveList& moves) {
  // publishedMove is read as an atomic with acquire ordering. Without a solver, NO_POINT is
  // passed.
  const ScreenPoint published =
      sources_.solver ? sources_.solver->publishedMove.load(std::memory_order_acquire) : NO_POINT;
  model_.showHint(moves, published, pictureRect());
  update();
}

Rect VantroDisplay::pictureRect() const {
  // Without records, the picture rectangle is an empty Rect.
  return sources_.records ? sources_.records->boardPictureRect : Rect{};
}

bool VantroDisplay::alwaysHint() const {
  // Without options, hints are not forced.
  return sources_.options ? sources_.options->AlwaysHint : false;
}

void VantroDisplay::paintEvent(QPaintEvent*) {
  CBufferDC dc(*this);
  QPainter& painter = dc.painter();
  if (skinBackground_.isNull()) {
    painter.fillRect(rect(), QColor(12, 20, 40));
  } else {
    painter.drawImage(QPoint(0, 0), skinBackground_, QRect(SKIN_ORIGIN, size()));
  }

  DisplayModel::Frame frame;
  try {
    // nextPaint is called once per paint event, with the current options and picture rectangle.
    frame = model_.nextPaint(alwaysHint(), pictureRect());
  } catch (const std::invalid_argument&) {
    // A malformed board text ends the paint with the background alone.
    lastFrame_ = {};
    return;
  }
  lastFrame_ = frame;

  if (sources_.records) {
    const SnapshotRecords& records = *sources_.records;
    if (frame.picture == DisplayModel::Picture::Button) {
      // This is the marker picture for the frame's button position; an empty entry draws nothing.
      const auto& picture = records.markerPictures[static_cast<std::size_t>(frame.buttonPosition)];
      if (picture)
        CTransBmp(toQImage(*picture)).draw(painter, frame.pictureAt.x, frame.pictureAt.y);
    } else if (frame.picture == DisplayModel::Picture::BoardPicture) {
      // The board picture is converted from the records on every paint that shows it.
      CTransBmp(toQImage(records.boardPicture))
          .drawStretched(painter, frame.pictureAt.x, frame.pictureAt.y, frame.boardSize.width,
                         frame.boardSize.height);
    }
  }
  // The marker is drawn even when there are no records.
  if (frame.marker) markerBitmap_.draw(painter, frame.markerAt.x, frame.markerAt.y);
}

}  // namespace vantro
