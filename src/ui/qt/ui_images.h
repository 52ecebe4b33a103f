#pragma once

#include <QIcon>
#include <QImage>

namespace vantro {

// The user interface's bitmaps by resource number (":/ui/<number>.bmp", else ".png"). A
// number without an image gives a null image; every user copes with that.
QImage uiImage(int id);

// The program's icon (resource 128); a drawn stand-in when the artwork is missing, so the
// window and the tray always have one.
QIcon programIcon();

inline constexpr int SKIN_BITMAP = 156;
inline constexpr int HINT_MARKER_BITMAP = 158;
inline constexpr int PROGRAM_ICON = 128;

}  // namespace vantro
