#pragma once

// The main window's states as both front ends' review pictures show them, so that the Qt and the
// Windows pictures of one state can be laid side by side.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/view/status_texts.h"
#include "core/app/view/window_view.h"
#include "core/image/bitmap.h"

namespace vantro::test_support {

// A board of balloons in the game's five colours on the game's light background.
inline std::shared_ptr<const Bitmap> reviewBalloonBoard() {
  const std::uint32_t colours[] = {0x3030E0, 0x30C030, 0xE07020, 0x20D0F0, 0xC040B0};
  auto board = std::make_shared<Bitmap>(210, 160);
  for (int y = 0; y < board->height(); ++y) {
    for (int x = 0; x < board->width(); ++x) {
      const int column = x / 30, row = y * 7 / 160;
      const int cx = column * 30 + 15, cy = row * 160 / 7 + 11;
      const bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) < 100;
      const std::uint32_t colour =
          inside ? colours[(column * 3 + row * 2 + row * column) % 5] : 0xF0E8D8;
      std::uint8_t* pixel = board->row(y) + x * 3;
      pixel[0] = static_cast<std::uint8_t>(colour >> 16);
      pixel[1] = static_cast<std::uint8_t>(colour >> 8);
      pixel[2] = static_cast<std::uint8_t>(colour);
    }
  }
  return board;
}

// Each state by the name of its picture, in the order a session meets them.
inline std::vector<std::pair<std::string, WindowView>> reviewViews() {
  std::vector<std::pair<std::string, WindowView>> views;
  WindowView view;
  view.status = {"Monitoring game...", "00:12:34", "Games: 3", "HiScore: 4321", "", "Tokens: 57"};
  views.emplace_back("main-expanded", view);

  view.board.picture = DisplayModel::Picture::BoardPicture;
  view.board.image = reviewBalloonBoard();
  view.board.pictureAt = {1, 6};
  view.board.drawnSize = {210, 160};
  view.board.marker = true;
  view.board.markerAt = {75 - 12, 52 - 12};
  views.emplace_back("main-hint", view);

  // The longest state-line texts, which must fit their slot.
  view.status[0] = std::string(TEXT_SEARCHING_AREA);
  views.emplace_back("main-searching", view);
  view.status[0] = std::string(TEXT_GAME_COVERED);
  views.emplace_back("main-covered", view);

  view.status[0] = "Playing...";
  view.autoPlay = {ButtonFace::Stop, true};
  view.showHint.enabled = false;
  view.playHint.enabled = false;
  view.board.marker = false;
  views.emplace_back("main-auto-play", view);

  view.expanded = false;
  view.collapse.face = ButtonFace::Expand;
  views.emplace_back("main-collapsed-auto-play", view);

  // Collapsed, Show Hint rests.
  view.status[0] = "Monitoring game...";
  view.autoPlay = {ButtonFace::AutoPlay, true};
  view.playHint.enabled = true;
  views.emplace_back("main-collapsed", view);
  return views;
}

}  // namespace vantro::test_support
