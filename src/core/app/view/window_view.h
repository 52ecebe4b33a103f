#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/app/view/display_model.h"
#include "core/app/view/window_command.h"
#include "core/app/view/window_layout.h"
#include "core/common/geometry.h"
#include "core/game/move_list.h"
#include "core/image/bitmap.h"

namespace vantro {

// Which of its looks a game button wears: AutoPlay turns into Stop while auto-play runs, and
// Collapse into Expand while the window is collapsed.
enum class ButtonFace { AutoPlay, Stop, ShowHint, PlayHint, Collapse, Expand };

struct ButtonView {
  ButtonFace face = ButtonFace::AutoPlay;
  bool enabled = true;
  friend bool operator==(const ButtonView&, const ButtonView&) = default;
};

// The look a bitmap button draws now. A disabled button never lights up under the pointer,
// whatever the toolkit reports about the pointer.
enum class ButtonLookState { Normal, Hover, Pressed, Disabled };
constexpr ButtonLookState buttonLookState(bool enabled, bool pressed, bool hovered) {
  if (!enabled) return ButtonLookState::Disabled;
  if (pressed) return ButtonLookState::Pressed;
  if (hovered) return ButtonLookState::Hover;
  return ButtonLookState::Normal;
}

// What the board display paints over its background, in the display's client pixels.
struct BoardFrame {
  DisplayModel::Picture picture = DisplayModel::Picture::None;
  // The board picture (stretched to `drawnSize`) or the button's picture (at its own size);
  // shared, so a view is cheap to copy and a front end can tell a new picture by its address.
  std::shared_ptr<const Bitmap> image;
  ScreenPoint pictureAt{};
  PixelSize drawnSize{};
  bool marker = false;
  ScreenPoint markerAt{};  // the marker's top-left corner
  // How many board reads and answers the display was given, and the latest answer: a record
  // for whoever watches the views. No front end draws them, so they are left out of the
  // comparison that decides whether a view is new.
  int boardNumber = 0;
  int hintNumber = 0;
  MoveList hint;
  friend bool operator==(const BoardFrame& a, const BoardFrame& b) {
    return a.picture == b.picture && a.image == b.image && a.pictureAt == b.pictureAt &&
           a.drawnSize == b.drawnSize && a.marker == b.marker && a.markerAt == b.markerAt;
  }
};

// Everything the main window shows, as one value. The core decides it; a front end draws it.
struct WindowView {
  std::array<std::string, STATUS_SLOT_COUNT> status{};  // slots as in status_texts.h
  ButtonView autoPlay{ButtonFace::AutoPlay, true};
  ButtonView showHint{ButtonFace::ShowHint, true};
  ButtonView playHint{ButtonFace::PlayHint, true};
  ButtonView collapse{ButtonFace::Collapse, true};
  // Collapsed, the window shows only its buttons and status strip (COLLAPSE_HEIGHT less).
  bool expanded = true;
  BoardFrame board;
  bool topmost = false;
  // The window is hidden and the tray icon stands in for it.
  bool hiddenToTray = false;
  friend bool operator==(const WindowView&, const WindowView&) = default;
};

// A disabled button's command comes to nothing, however it was given (a click, Enter for Show
// Hint, a test): the rule lives here so that no front end has to check its own widgets.
constexpr bool acceptsCommand(const WindowView& view, WindowCommand command) {
  switch (command) {
    case WindowCommand::AutoPlay:
      return view.autoPlay.enabled;
    case WindowCommand::ShowHint:
      return view.showHint.enabled;
    case WindowCommand::PlayHint:
      return view.playHint.enabled;
    case WindowCommand::Collapse:
      return view.collapse.enabled;
    default:
      return true;
  }
}

}  // namespace vantro
