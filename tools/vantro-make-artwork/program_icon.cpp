/*
 * Paints the program icon as a bunch of balloons on a transparent square. makeProgramIcon picks
 * two or three Balloon records in a 256-unit design space and scales the painter to the requested
 * size. It then draws each balloon's string from its knot tip to one shared hand point, and paints
 * the balloons afterwards so they cover the strings' upper ends. balloonShape builds the body from
 * four cubic curves and unites it with a triangular knot. paintBalloon fills that shape with a
 * radial gradient lit from the upper left and can add a white gloss streak.
 */
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <vector>

#include "art_palette.h"

namespace art {
namespace {

// Drawings are made on a 256-unit square and scaled to the icon's size.
constexpr qreal DESIGN_SIZE = 256;
const QColor OUTLINE(0x0d, 0x13, 0x22);
const QColor STRING(0x9a, 0xa3, 0xb3);

struct Balloon {
  QPointF centre;
  qreal radius;  // horizontal; balloons are a little taller than wide
  QColor colour;
};

// The vertical radius is the horizontal one times this; a radius of 56 gives 63.84 design units.
constexpr qreal TALLNESS = 1.14;

// The bottom of the body, where the knot starts: the centre moved down by the vertical radius.
QPointF knotOf(const Balloon& balloon) {
  return balloon.centre + QPointF(0, balloon.radius * TALLNESS);
}

// A balloon is a slightly egg-shaped body with a small knot under it.
QPainterPath balloonShape(const Balloon& b) {
  const qreal rx = b.radius;
  const qreal ry = b.radius * TALLNESS;
  const QPointF c = b.centre;
  QPainterPath body;
  // Goes clockwise from the top through right, bottom and left; the side points sit slightly above
  // the centre and the lower controls pull in, so the body narrows towards the knot.
  body.moveTo(c.x(), c.y() - ry);
  body.cubicTo(c.x() + rx * 0.56, c.y() - ry, c.x() + rx, c.y() - ry * 0.56, c.x() + rx,
               c.y() - ry * 0.05);
  body.cubicTo(c.x() + rx, c.y() + ry * 0.5, c.x() + rx * 0.45, c.y() + ry * 0.92, c.x(),
               c.y() + ry);
  body.cubicTo(c.x() - rx * 0.45, c.y() + ry * 0.92, c.x() - rx, c.y() + ry * 0.5, c.x() - rx,
               c.y() - ry * 0.05);
  body.cubicTo(c.x() - rx, c.y() - ry * 0.56, c.x() - rx * 0.56, c.y() - ry, c.x(), c.y() - ry);
  // The knot's size is 14% of the horizontal radius, and its top reaches k/2 into the body so the
  // union has no gap.
  const qreal k = rx * 0.14;
  QPainterPath knot;
  knot.moveTo(c.x(), c.y() + ry - k * 0.5);
  knot.lineTo(c.x() + k, c.y() + ry + k);
  knot.lineTo(c.x() - k, c.y() + ry + k);
  knot.closeSubpath();
  return body.united(knot);
}

void paintBalloon(QPainter& painter, const Balloon& b, qreal outlineWidth, bool gloss) {
  const QPainterPath shape = balloonShape(b);
  // The gradient's radius of 1.55 r reaches past the far edge, so the darkest shade falls on the
  // lower right.
  const QPointF light = b.centre + QPointF(-b.radius * 0.38, -b.radius * 0.45);
  QRadialGradient shade(light, b.radius * 1.55);
  shade.setColorAt(0, b.colour.lighter(145));
  shade.setColorAt(0.45, b.colour);
  shade.setColorAt(1, b.colour.darker(175));
  painter.setPen(QPen(OUTLINE, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(shade);
  painter.drawPath(shape);
  if (gloss) {
    painter.save();
    painter.translate(b.centre + QPointF(-b.radius * 0.42, -b.radius * 0.5));
    painter.rotate(-32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 185));
    painter.drawEllipse(QPointF(0, 0), b.radius * 0.15, b.radius * 0.3);
    painter.restore();
  }
}

void paintString(QPainter& painter, const QPointF& from, const QPointF& to, qreal width) {
  QPainterPath string;
  string.moveTo(from);
  const QPointF middle = (from + to) / 2;
  // Bows the string against its run, with a 6-unit nudge right: from a knot at x 80 to the hand at
  // 128 the control point lies 48 × -0.35 + 6 = -10.8 units from the midpoint.
  string.quadTo(middle + QPointF((to.x() - from.x()) * -0.35 + 6, 0), to);
  painter.setPen(QPen(STRING, width, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(string);
}

}  // namespace

QImage makeProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const qreal scale = size / DESIGN_SIZE;
  painter.scale(scale, scale);
  // Lines keep at least one device pixel so the shapes stay apart when small.
  const auto units = [scale](qreal designWidth, qreal minimumPixels) {
    // At 16 pixels the scale is 0.0625, so one pixel is 16 design units and a 7-unit outline
    // widens to 16.
    return std::max(designWidth, minimumPixels / scale);
  };

  const bool small = size < 32;
  std::vector<Balloon> balloons;
  if (small) {
    balloons = {{{82, 92}, 70, BALLOON_BLUE}, {{148, 110}, 92, BALLOON_RED}};
  } else {
    balloons = {{{80, 96}, 56, BALLOON_BLUE},
                {{178, 90}, 56, BALLOON_YELLOW},
                {{128, 120}, 68, BALLOON_RED}};
  }
  const QPointF hand(small ? 118 : 128, 250);
  // Small icons pass a minimum of 0, so strings may go thinner than a pixel: 5 units at 16 pixels
  // is 0.3125 pixels.
  const qreal stringWidth = units(5, small ? 0 : 1);
  for (const Balloon& b : balloons) {
    // Starts 0.14 r below the knot point, which is the knot triangle's tip.
    paintString(painter, knotOf(b) + QPointF(0, b.radius * 0.14), hand, stringWidth);
  }
  // The gloss streak is left out below 22 pixels.
  for (const Balloon& b : balloons) paintBalloon(painter, b, units(7, 1), size >= 22);
  return image;
}

}  // namespace art
