/*
 * Registers the two DejaVu files with Qt's font database and keeps the family names they report,
 * and builds fonts from those names with a fixed pixel size and fixed rendering options.
 */
#include "art_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace art {
namespace {

// An empty string means Qt refused the file or found no family in it; only the file's first family
// is used.
QString addFontFile(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return QString();
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

}  // namespace

bool loadArtFonts(const QString& folder, ArtFonts& fonts, QString& error) {
  const QString boldPath = folder + "/DejaVuSans-Bold.ttf";
  const QString regularPath = folder + "/DejaVuSans.ttf";
  fonts.sansBold = addFontFile(boldPath);
  fonts.sans = addFontFile(regularPath);
  // When both files fail, error names the regular file, since that check runs last.
  if (fonts.sansBold.isEmpty()) error = boldPath;
  if (fonts.sans.isEmpty()) error = regularPath;
  return !fonts.sansBold.isEmpty() && !fonts.sans.isEmpty();
}

QFont fixedFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // The desktop's font settings (hint style, subpixel order) must not reach the artwork.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                             QFont::NoFontMerging));
  return font;
}

}  // namespace art
