#pragma once

#include <QString>
#include <vector>

#include "art_fonts.h"
#include "artwork_set.h"

namespace art {

// A picture for people, not for the program: every image enlarged on light and dark grounds,
// beside mocks of the expanded and collapsed main window with sample texts in place.
bool writePreview(const std::vector<ArtFile>& files, const ArtFonts& fonts, const QString& path);

}  // namespace art
