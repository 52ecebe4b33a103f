#pragma once

#include <QFont>
#include <QString>

namespace art {

// The artwork's fonts come from fixed files rather than from whatever the desktop would choose,
// so every run paints the same pixels.
struct ArtFonts {
  QString sansBold;  // family name of DejaVu Sans Bold
  QString sans;      // family name of DejaVu Sans
};

// Loads the DejaVu files from the given folder. On failure `error` says which file is missing.
bool loadArtFonts(const QString& folder, ArtFonts& fonts, QString& error);

// A font of `family` at an exact pixel size, with hinting and antialiasing fixed.
QFont fixedFont(const QString& family, int pixelSize, bool bold);

}  // namespace art
