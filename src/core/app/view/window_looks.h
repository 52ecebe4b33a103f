#pragma once

#include <cstdint>

#include "core/app/view/window_view.h"

namespace vantro {

// The main window's colours and captions, the same in every front end.
struct WindowColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};
// The status texts' pale yellow, which reads on the skin's dark status strip.
inline constexpr WindowColour STATUS_TEXT_COLOUR{245, 240, 171};
// The skin's own dark blue, filling the client area when the skin picture could not be loaded.
inline constexpr WindowColour MISSING_SKIN_FILL{28, 48, 86};
// Under the skin picture, where a client area the resolution made larger reaches past it.
inline constexpr WindowColour BEYOND_SKIN_FILL{0, 0, 0};

// Each face's caption, the button's name for screen readers and tests.
constexpr const char* buttonCaption(ButtonFace face) {
  switch (face) {
    case ButtonFace::AutoPlay:
      return "AutoPlay";
    case ButtonFace::Stop:
      return "Stop";
    case ButtonFace::ShowHint:
      return "Show Hint";
    case ButtonFace::PlayHint:
      return "Play Hint";
    case ButtonFace::Collapse:
      return "Collapse";
    case ButtonFace::Expand:
      return "Expand";
  }
  return "";
}

}  // namespace vantro
