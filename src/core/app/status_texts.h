#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantro {

// Status slots of the main window.
inline constexpr int SLOT_STATE = 0;
inline constexpr int SLOT_CLOCK = 1;
inline constexpr int SLOT_GAMES = 2;
inline constexpr int SLOT_HIGH_SCORE = 3;
inline constexpr int SLOT_TOKENS = 5;
inline constexpr int STATUS_SLOT_COUNT = 6;

// The state line's texts, as the user reads them.
inline constexpr std::string_view TEXT_GAME_NOT_FOUND = "Game Not Found";
inline constexpr std::string_view TEXT_SEARCHING_AREA = "Searching for game area";
// While a newly found window still waits for its zoom reset.
inline constexpr std::string_view TEXT_SEARCHING_AREA_ZOOM = "searching for game area";
inline constexpr std::string_view TEXT_MONITORING = "Monitoring game...";
inline constexpr std::string_view TEXT_PLAYING = "Playing...";
inline constexpr std::string_view TEXT_THINKING = "Thinking...";
// Another window lies over the game: nothing is read or pressed until it is gone.
inline constexpr std::string_view TEXT_GAME_COVERED = "Game covered by another window";
// In a Wayland session only X11 windows (XWayland) can be seen and pressed, and a browser that
// runs natively on Wayland stays invisible: said on the state line, and once in a notice, when
// no game window turns up soon after start-up.
// Short enough for the state slot; the notice says the rest.
inline constexpr std::string_view TEXT_GAME_NOT_FOUND_WAYLAND = "Not Found (Wayland)";
inline constexpr std::string_view WAYLAND_NOTICE_TITLE = "Game window not visible";
inline constexpr std::string_view WAYLAND_NOTICE_TEXT =
    "This is a Wayland session. Vantro sees and plays only X11 windows, which Wayland shows "
    "through XWayland; a browser running natively on Wayland stays invisible to it.\n\n"
    "Start the browser under XWayland:\n"
    "  Chromium or Chrome: --ozone-platform=x11\n"
    "  Firefox: MOZ_ENABLE_WAYLAND=0 firefox";
// Presses stopped changing the board; auto-play stopped.
inline constexpr std::string_view TEXT_GAME_NOT_RESPONDING = "The game does not respond";

inline std::string gamesText(std::int32_t games) {
  return "Games: " + std::to_string(games);
}
inline std::string highScoreText(std::int32_t score) {
  return "HiScore: " + std::to_string(score);
}
inline std::string tokensText(std::int32_t tokens) {
  return "Tokens: " + std::to_string(tokens);
}

}  // namespace vantro
