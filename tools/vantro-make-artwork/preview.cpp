/*
 * Builds one PNG contact sheet of the artwork for a person to look at. It holds two zoomed mock
 * main windows, one full and one collapsed, made from the skin, a sample board, the hint marker,
 * four buttons and sample status texts. Next come every button face by caption and state, then the
 * icons on a light and a dark ground. Images are looked up by file name, so a name missing from
 * the set yields an empty image that draws nothing.
 */
#include "preview.h"

#include <QFontDatabase>
#include <QMap>
#include <QPainter>

#include "art_palette.h"
#include "image_files.h"
#include "skin_layout.h"

namespace art {
namespace {

constexpr int ZOOM = 2;

// A later file with the same name replaces an earlier one.
QMap<QString, QImage> byName(const std::vector<ArtFile>& files) {
  QMap<QString, QImage> images;
  for (const ArtFile& file : files) images.insert(file.name, file.image);
  return images;
}

// The status font the program asks for is a 13-pixel Arial; Liberation Sans has its metrics.
QFont statusFont(const ArtFonts& fonts) {
  // When Qt cannot load this file the family list is empty, and DejaVu Sans is used at the same
  // size.
  const int id = QFontDatabase::addApplicationFont(
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return fixedFont(families.isEmpty() ? fonts.sans : families.first(), 13, false);
}

// A stand-in for the captured board picture: 7 x 7 balloons in the game's colours.
void paintSampleBoard(QPainter& painter, const QPoint& origin) {
  const QColor colours[] = {BALLOON_BLUE, BALLOON_RED, BALLOON_GREEN, BALLOON_YELLOW,
                            BALLOON_PURPLE};
  painter.fillRect(QRect(origin, QSize(210, 160)), QColor(0x2a, 0x4d, 0x7a));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      // The index mixes row and column so neighbours differ: row 1, column 2 gives (3 + 14 + 2) %
      // 5 = 4, purple.
      painter.setBrush(colours[(row * 3 + column * 7 + row * column) % 5]);
      painter.drawEllipse(QRectF(origin.x() + 14 + column * 27, origin.y() + 4 + row * 22, 20, 20));
    }
  }
}

QImage mainWindowMock(const QMap<QString, QImage>& images, const ArtFonts& fonts, bool collapsed) {
  QImage window(SKIN_WIDTH, SKIN_HEIGHT, QImage::Format_RGB32);
  QPainter painter(&window);
  painter.drawImage(0, 0, images["156.bmp"]);
  paintSampleBoard(painter, DISPLAY_AREA.topLeft() + QPoint(1, 6));
  // Pure white marker pixels become transparent so the board shows through; converting to ARGB32
  // gives the image an alpha channel to hold that.
  QImage marker = images["158.bmp"].convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < marker.height(); ++y) {
    for (int x = 0; x < marker.width(); ++x) {
      if (marker.pixel(x, y) == qRgb(255, 255, 255)) marker.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  painter.drawImage(
      DISPLAY_AREA.topLeft() + QPoint(1 + 14 + 3 * 27 + 10 - 12, 6 + 4 + 2 * 22 + 10 - 12), marker);
  const char* buttons[] = {"147.bmp", "145.bmp", "150.bmp", "140.bmp"};
  // In the first four slots this shows Show Hint, Play Hint in its hover face, Autoplay, and
  // Collapse in its pressed face.
  for (int i = 0; i < 4; ++i) painter.drawImage(BUTTON_SLOTS[i].topLeft(), images[buttons[i]]);
  painter.setFont(statusFont(fonts));
  painter.setPen(STATUS_TEXT);
  const char* texts[] = {"Monitoring game...", "00:12:41", "Games: 12",
                         "HiScore: 18250",     "",         "Tokens: 431"};
  // The texts array has six entries, so statusSlots must give no more than six places.
  const auto places = statusSlots();
  for (std::size_t slot = 0; slot < places.size(); ++slot) {
    painter.drawText(places[slot], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts[slot]);
  }
  painter.end();
  if (!collapsed) return window;
  // The collapsed view keeps only the rows from COLLAPSED_TOP down.
  return window.copy(0, COLLAPSED_TOP, SKIN_WIDTH, SKIN_HEIGHT - COLLAPSED_TOP);
}

}  // namespace

bool writePreview(const std::vector<ArtFile>& files, const ArtFonts& fonts, const QString& path) {
  const QMap<QString, QImage> images = byName(files);
  QImage sheet(1800, 1100, QImage::Format_RGB32);
  sheet.fill(QColor(0xe9, 0xec, 0xf1));
  QPainter painter(&sheet);
  painter.fillRect(0, 680, 1800, 420, QColor(0x20, 0x24, 0x2c));
  const auto zoomed = [](const QImage& image, int zoom) {
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  painter.drawImage(10, 10, zoomed(mainWindowMock(images, fonts, false), ZOOM));
  // The collapsed mock sits to the right of the full one, after its zoomed width and a 10-pixel
  // gap.
  painter.drawImage(10 + SKIN_WIDTH * ZOOM + 10, 10,
                    zoomed(mainWindowMock(images, fonts, true), ZOOM));
  painter.drawImage(10, 690, images["156.bmp"]);
  // Buttons: one row per caption, states left to right.
  const int ids[6][4] = {{150, 151, 152, 164}, {153, 154, 155, 159}, {147, 148, 149, 163},
                         {144, 145, 146, 162}, {138, 139, 140, 160}, {141, 142, 143, 161}};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 4; ++column) {
      painter.drawImage(940 + column * 206, 10 + row * 68,
                        zoomed(images[QString::number(ids[row][column]) + ".bmp"], 2));
    }
  }
  // Icons on both grounds.
  for (const int top : {422, 700}) {
    int x = 480;
    for (const int size : ICON_THEME_SIZES) {
      const QImage icon = images[QString("icons/hicolor/%1x%1/apps/vantro.png").arg(size)];
      painter.drawImage(x, top, icon);
      // Sizes up to 32 also get a 4x copy below, and x moves past that wider copy: 16 moves x by
      // 64 + 16 = 80, while 48 moves it by 48 + 16 = 64.
      const bool enlarged = size <= 32;
      if (enlarged) painter.drawImage(x, top + size + 8, zoomed(icon, 4));
      x += (enlarged ? size * 4 : size) + 16;
    }
    // After the icon sizes come the play icon, the folder icon and the hint marker at 4x, with the
    // first two again at actual size below.
    painter.drawImage(x, top, zoomed(images["133.png"], 4));
    painter.drawImage(x + 80, top, zoomed(images["134.png"], 4));
    painter.drawImage(x + 160, top, zoomed(images["158.bmp"], 4));
    painter.drawImage(x, top + 80, images["133.png"]);
    painter.drawImage(x + 30, top + 80, images["134.png"]);
  }
  painter.end();
  return writePng(sheet, path);
}

}  // namespace art
