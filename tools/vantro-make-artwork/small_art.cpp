/*
 * Paints three small bitmaps, each in a fresh image: a hint marker on opaque white and two 16 × 16
 * icons on the transparent ground from transparentIcon. The marker is an aliased rim triangle,
 * then an antialiased gradient face and a translucent highlight band inside it. The icons stroke
 * 1-pixel rims, mostly at half-pixel coordinates, so their lines fall on pixel centres.
 */
#include "small_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace art {
namespace {

const QColor MARKER_RIM(0x6e, 0x06, 0x0c);
const QColor ICON_RIM(0x70, 0x0a, 0x10);
const QColor FOLDER_RIM(0x7a, 0x4e, 0x05);

QImage transparentIcon() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage makeHintMarker() {
  // RGB32 has no alpha channel, so the white fill itself marks the ground.
  QImage image(23, 23, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The rim is drawn without antialiasing: a blended edge against white would leave a pale pink
  // halo around the marker on the board picture.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(MARKER_RIM);
  // The rim spans x 1 to 22 and y 3 to 21.5. The face is inset about 2 pixels inside it, so the
  // rim shows all round and the face's soft edge blends only into the rim.
  painter.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(22, 3), QPointF(11.5, 21.5)}));

  // The face inside is antialiased against the dark rim only.
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient face(0, 4, 0, 19);
  face.setColorAt(0, QColor(0xff, 0x5a, 0x4c));
  face.setColorAt(1, QColor(0xc4, 0x10, 0x18));
  painter.setBrush(face);
  painter.drawPolygon(QPolygonF({QPointF(3.2, 4.4), QPointF(19.8, 4.4), QPointF(11.5, 19.2)}));
  // A translucent light band just under the top edge as a highlight, set inside the face so it
  // never touches the white ground.
  painter.setBrush(QColor(255, 230, 225, 120));
  painter.drawPolygon(
      QPolygonF({QPointF(4.6, 5.3), QPointF(18.4, 5.3), QPointF(17.2, 7.3), QPointF(5.8, 7.3)}));
  return image;
}

QImage makePlayIcon() {
  QImage image = transparentIcon();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient fill(0, 2, 0, 14);
  fill.setColorAt(0, QColor(0xff, 0x62, 0x55));
  fill.setColorAt(1, QColor(0xc8, 0x14, 0x1c));
  painter.setPen(QPen(ICON_RIM, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(14, 8), QPointF(3.5, 14.5)}));
  return image;
}

QImage makeFolderIcon() {
  QImage image = transparentIcon();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPen rim(FOLDER_RIM, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  QPainterPath back;
  // The back panel with its tab: the top runs at y 2.5 to x 6, then steps down to y 4.5 by x 7.5.
  back.moveTo(1.5, 2.5);
  back.lineTo(6, 2.5);
  back.lineTo(7.5, 4.5);
  back.lineTo(13.5, 4.5);
  back.lineTo(13.5, 13.5);
  back.lineTo(1.5, 13.5);
  back.closeSubpath();
  painter.setPen(rim);
  painter.setBrush(QColor(0xd4, 0x95, 0x1a));
  painter.drawPath(back);

  // The sheet of paper is drawn between the back and the front flap, so only its upper part shows.
  painter.setPen(QPen(QColor(0xa8, 0xa4, 0x98), 1));
  painter.setBrush(QColor(0xf6, 0xf3, 0xea));
  painter.drawRect(QRectF(3.5, 5.5, 8, 6));

  QLinearGradient flapFill(0, 7, 0, 14);
  flapFill.setColorAt(0, QColor(0xff, 0xdc, 0x6a));
  flapFill.setColorAt(1, QColor(0xf0, 0xb0, 0x2c));
  painter.setPen(rim);
  painter.setBrush(flapFill);
  // The flap's top edge is shifted right of its bottom (4 to 15.5 against 1.5 to 13.5), slanting
  // it open.
  painter.drawPolygon(
      QPolygonF({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  return image;
}

}  // namespace art
