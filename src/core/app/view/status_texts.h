#pragma once

#include <array>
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
// The same with the scale the game was found at when it is not 100 %, e.g. "Monitoring game
// (150 %)": with the dots kept it would be 2 pixels wider than the state slot in the status
// font. The widest such text that a scale from 50 % to 300 % gives:
inline constexpr std::string_view TEXT_MONITORING_AT_SCALE_WIDEST = "Monitoring game (288 %)";
inline std::string monitoringText(int scalePercent) {
  if (scalePercent == 100) return std::string(TEXT_MONITORING);
  return "Monitoring game (" + std::to_string(scalePercent) + " %)";
}
inline constexpr std::string_view TEXT_PLAYING = "Playing...";
inline constexpr std::string_view TEXT_THINKING = "Thinking...";
// Another window lies over the game: nothing is read or pressed until it is gone.
inline constexpr std::string_view TEXT_GAME_COVERED = "Game covered by another window";
// The page laid something over the game (an advertisement, a banner, a dialog): nothing is
// pressed until it is gone, and Vantro neither closes nor answers it.
inline constexpr std::string_view TEXT_GAME_OVERLAID = "Game covered";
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

// Every text the state line shows. The slot is 143 pixels wide; each of these must fit it, in
// the status font or in the smaller one the state line then takes (state_line_font.h), in both
// front ends.
inline constexpr std::array<std::string_view, 11> STATE_LINE_TEXTS = {
    TEXT_GAME_NOT_FOUND,
    TEXT_SEARCHING_AREA,
    TEXT_SEARCHING_AREA_ZOOM,
    TEXT_MONITORING,
    TEXT_MONITORING_AT_SCALE_WIDEST,
    TEXT_PLAYING,
    TEXT_THINKING,
    TEXT_GAME_COVERED,
    TEXT_GAME_OVERLAID,
    TEXT_GAME_NOT_FOUND_WAYLAND,
    TEXT_GAME_NOT_RESPONDING};

// The status texts' font: a character height of 13 pixels, as 10 points at 96 dots per inch.
inline constexpr const char* STATUS_FONT_FACE = "Arial";
inline constexpr int STATUS_FONT_POINTS = 10;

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
