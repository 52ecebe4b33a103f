#pragma once

#include <QImage>

#include "art_fonts.h"

namespace art {

// The main window's background: display frame, statistics bar, button tray and status strip.
QImage makeSkin(const ArtFonts& fonts);

}  // namespace art
