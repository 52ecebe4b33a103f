#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace vantro {

// How the program learns of the windows it opens itself, so that the window discovery never
// takes one of them for the game's browser. Ids are native window ids (X11 window ids on X11).
// Either callback may be empty.
struct OwnWindowCallbacks {
  std::function<void(std::uint64_t windowId)> onOwnWindowShown;
  std::function<void(std::uint64_t windowId)> onOwnWindowHidden;
};

// Reports `window` through the callbacks each time it is shown or hidden, for as long as it
// lives (a window destroyed while shown is reported hidden first), and again under its new id
// whenever its native window is made anew while shown. The window gets a native id only when it
// is first shown; nothing is reported before.
void watchOwnWindow(QWidget* window, const OwnWindowCallbacks& callbacks);

}  // namespace vantro
