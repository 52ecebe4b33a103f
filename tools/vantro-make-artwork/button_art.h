#pragma once

#include <QImage>
#include <QString>

#include "art_fonts.h"

namespace art {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// One 98 x 30 button face with its caption, for the recessed slots of the skin.
QImage makeButton(const ArtFonts& fonts, const QString& caption, ButtonState state);

}  // namespace art
