#include "skin_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "art_palette.h"
#include "skin_layout.h"

namespace art {
namespace {

// A rounded panel whose light upper and dark lower rims make it look raised.
void raisedPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                 const QColor& bottom) {
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setPen(QPen(EDGE_DARK, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, radius, radius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
  painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
}

// A flat sunken well: dark rim above, faint light rim below.
void sunkenWell(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill) {
  painter.setPen(QPen(QColor(255, 255, 255, 34), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(-1, 0, 1, 1), radius + 1, radius + 1);
  painter.setPen(QPen(EDGE_DARK, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, radius, radius);
}

void paintBody(QPainter& painter) {
  QLinearGradient body(0, 0, 0, SKIN_HEIGHT);
  body.setColorAt(0, BODY_TOP);
  body.setColorAt(1, BODY_BOTTOM);
  painter.fillRect(0, 0, SKIN_WIDTH, SKIN_HEIGHT, body);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(EDGE_LIGHT);
  painter.drawLine(0, 0, SKIN_WIDTH - 1, 0);
  painter.drawLine(0, 0, 0, SKIN_HEIGHT - 1);
  painter.setPen(EDGE_DARK);
  painter.drawLine(SKIN_WIDTH - 1, 1, SKIN_WIDTH - 1, SKIN_HEIGHT - 1);
  painter.drawLine(1, SKIN_HEIGHT - 1, SKIN_WIDTH - 1, SKIN_HEIGHT - 1);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

void paintDisplayFrame(QPainter& painter) {
  const QRectF screen = QRectF(DISPLAY_AREA).adjusted(0.5, 0.5, -0.5, -0.5);
  raisedPanel(painter, screen.adjusted(-5, -5, 4, 3), 7, BEZEL_TOP, BEZEL_BOTTOM);
  QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
  glass.setColorAt(0, SCREEN_TOP);
  glass.setColorAt(1, SCREEN_BOTTOM);
  sunkenWell(painter, screen, 3, glass);
}

void paintStatisticsBar(QPainter& painter, const ArtFonts& fonts) {
  const QRectF bar(3.5, 186.5, SKIN_WIDTH - 7, 41);
  sunkenWell(painter, bar, 4, PANEL);
  // A faint rule between the two rows of figures, clear of the text rectangles.
  painter.setPen(QPen(QColor(PANEL_EDGE.red(), PANEL_EDGE.green(), PANEL_EDGE.blue(), 110), 1));
  painter.drawLine(QPointF(12, 205.5), QPointF(SKIN_WIDTH - 12, 205.5));

  // The label sits on the bar's upper rim like a tab, above the first row of figures.
  const QFont font = fixedFont(fonts.sansBold, 8, true);
  painter.setFont(font);
  const QString label = "S T A T S";
  const int textWidth = QFontMetrics(font).horizontalAdvance(label);
  const QRectF tab((SKIN_WIDTH - textWidth) / 2.0 - 6, 180.5, textWidth + 12, 9);
  painter.setPen(QPen(PANEL_EDGE, 1));
  painter.setBrush(PANEL);
  painter.drawRoundedRect(tab, 4, 4);
  painter.setPen(LABEL);
  painter.drawText(tab, Qt::AlignCenter, label);
}

void paintButtonTray(QPainter& painter) {
  const QRectF tray(3.5, COLLAPSED_TOP + 0.5, SKIN_WIDTH - 7, 70);
  raisedPanel(painter, tray, 6, TRAY.lighter(125), TRAY);
  for (const QRect& slot : BUTTON_SLOTS) {
    // Each button sits in a recess one pixel larger than itself, painted in the colour the
    // button bitmaps use outside their rounded corners.
    sunkenWell(painter, QRectF(slot).adjusted(-0.5, -0.5, 0.5, 0.5), 6, RECESS);
  }
}

void paintStatusStrip(QPainter& painter) {
  const QRectF strip(3.5, 305.5, SKIN_WIDTH - 7, 20);
  sunkenWell(painter, strip, 4, PANEL);
  // Divider between the state text and the clock / ticker corner.
  const qreal x = statusSlots()[0].right() + 6.5;
  painter.setPen(QPen(QColor(PANEL_EDGE.red(), PANEL_EDGE.green(), PANEL_EDGE.blue(), 150), 1));
  painter.drawLine(QPointF(x, 309), QPointF(x, 322));
}

}  // namespace

QImage makeSkin(const ArtFonts& fonts) {
  QImage skin(SKIN_WIDTH, SKIN_HEIGHT, QImage::Format_RGB32);
  skin.fill(BODY_BOTTOM);
  QPainter painter(&skin);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  paintBody(painter);
  paintDisplayFrame(painter);
  paintStatisticsBar(painter, fonts);
  paintButtonTray(painter);
  paintStatusStrip(painter);
  return skin;
}

}  // namespace art
