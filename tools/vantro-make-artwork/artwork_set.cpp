/*
 * Lists the artwork files in write order: the skin, four faces per button caption, the hint
 * marker, two small icons and the program icon, then one program icon per icon-theme size under an
 * hicolor folder. Each entry pairs a name relative to the output folder with a freshly painted
 * image and its file format. The desktop entry text is supplied alongside.
 */
#include "artwork_set.h"

#include "button_art.h"
#include "program_icon.h"
#include "skin_art.h"
#include "small_art.h"

namespace art {
namespace {

struct ButtonSet {
  const char* caption;
  int normal, hover, pressed, disabled;  // resource ids
};

// Each row gives one caption and the resource ids of its four states. The preview sheet looks
// images up by these same names through its own id table, so the two must stay in step.
constexpr ButtonSet BUTTON_SETS[] = {
    {"Collapse", 138, 139, 140, 160},  {"Expand", 141, 142, 143, 161},
    {"Play Hint", 144, 145, 146, 162}, {"Show Hint", 147, 148, 149, 163},
    {"Autoplay", 150, 151, 152, 164},  {"Stop", 153, 154, 155, 159},
};

// Bitmaps are named by id alone: 156 gives '156.bmp'.
QString bmpName(int id) {
  return QString::number(id) + ".bmp";
}

}  // namespace

std::vector<ArtFile> makeArtworkSet(const ArtFonts& fonts) {
  using Format = ArtFile::Format;
  std::vector<ArtFile> files;
  files.push_back({bmpName(156), makeSkin(fonts), Format::Bmp24});
  for (const ButtonSet& set : BUTTON_SETS) {
    const QString caption = set.caption;
    files.push_back(
        {bmpName(set.normal), makeButton(fonts, caption, ButtonState::Normal), Format::Bmp24});
    files.push_back(
        {bmpName(set.hover), makeButton(fonts, caption, ButtonState::Hover), Format::Bmp24});
    files.push_back(
        {bmpName(set.pressed), makeButton(fonts, caption, ButtonState::Pressed), Format::Bmp24});
    files.push_back(
        {bmpName(set.disabled), makeButton(fonts, caption, ButtonState::Disabled), Format::Bmp24});
  }
  files.push_back({bmpName(158), makeHintMarker(), Format::Bmp24});
  files.push_back({"133.png", makePlayIcon(), Format::Png});
  files.push_back({"134.png", makeFolderIcon(), Format::Png});
  files.push_back({"128.png", makeProgramIcon(256), Format::Png});
  for (const int size : ICON_THEME_SIZES) {
    // %1 appears twice and arg fills both, so 48 gives 'icons/hicolor/48x48/apps/'.
    const QString folder = QString("icons/hicolor/%1x%1/apps/").arg(size);
    files.push_back({folder + "vantro.png", makeProgramIcon(size), Format::Png});
  }
  return files;
}

QString desktopEntry() {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Vantro\n"
         "GenericName=Puzzle Assistant\n"
         "Comment=Hints and auto-play for the balloon-popping puzzle in your web browser\n"
         "Exec=vantro\n"
         "Icon=vantro\n"
         "Terminal=false\n"
         "Categories=Game;Utility;\n";
}

}  // namespace art
