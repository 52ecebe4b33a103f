#pragma once

#include <array>
#include <optional>

#include "core/app/view/window_layout.h"
#include "core/app/view/window_view.h"

namespace vantro {

// What a front end must redo to go from the view it shows to the next one. With nothing shown
// yet everything is redone, except the tray: a new window starts out of it, so only a first
// view that hides the window moves it there.
struct ViewChanges {
  bool autoPlayFace = false;
  bool expanded = false;
  std::array<bool, STATUS_SLOT_COUNT> status{};
  bool topmost = false;
  bool hiddenToTray = false;
};

ViewChanges viewChanges(const std::optional<WindowView>& shown, const WindowView& next);

}  // namespace vantro
