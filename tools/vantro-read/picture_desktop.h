#pragma once

#include "core/image/bitmap.h"
#include "platform/fake/fake_desktop.h"

namespace vantro {

// Puts a picture of the game's browser window on `desktop` as its focused window, the picture's
// pixel (0, 0) at the screen's corner, so that the game screen finds and reads it as it would
// the live window. With `facebook`, a shown window titled like the Facebook-hosted game stands
// beside it, which selects that layout.
void showGameWindow(FakeDesktop& desktop, Bitmap picture, bool facebook);

}  // namespace vantro
