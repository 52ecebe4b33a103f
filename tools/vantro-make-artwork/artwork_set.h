#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "art_fonts.h"

namespace art {

struct ArtFile {
  enum class Format { Bmp24, Png };
  QString name;  // relative to the output folder
  QImage image;
  Format format;
};

// Every image of the user interface, named by resource id, plus the program icon's sizes for
// the desktop's icon theme.
std::vector<ArtFile> makeArtworkSet(const ArtFonts& fonts);

// The desktop entry that starts the program from the desktop's menus.
QString desktopEntry();

// The icon sizes written under icons/hicolor/.
inline constexpr int ICON_THEME_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace art
