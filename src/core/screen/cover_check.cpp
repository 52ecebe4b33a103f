#include "core/screen/cover_check.h"

#include <algorithm>

namespace vantro {

bool isRegionCovered(Desktop& desktop, WindowHandle gameWindow, const Rect& region) {
  const PixelBounds game = desktop.windowRect(gameWindow);
  // On the screen, and cut to the game window: what lies outside it is never read.
  const int left = std::max(game.left + region.left, game.left);
  const int top = std::max(game.top + region.top, game.top);
  const int right = std::min(game.left + region.right + 1, game.right);
  const int bottom = std::min(game.top + region.bottom + 1, game.bottom);
  if (left >= right || top >= bottom) return false;
  for (const WindowHandle window : desktop.topLevelWindows()) {
    if (window == gameWindow) return false;  // the rest lie below the game
    if (!desktop.isVisible(window) || desktop.isMinimised(window)) continue;
    const PixelBounds r = desktop.windowRect(window);
    if (r.left < right && left < r.right && r.top < bottom && top < r.bottom) return true;
  }
  // The game window is not among the shown windows: nothing of it can be trusted.
  return true;
}

}  // namespace vantro
