#pragma once

namespace vantro {

// Menu commands of the main window and its tray menu.
inline constexpr int CMD_PROGRAM_OPTIONS = 32771;
inline constexpr int CMD_REQUEST_FEATURE = 32772;
inline constexpr int CMD_ABOUT = 32774;
inline constexpr int CMD_WEBSITE = 32775;
inline constexpr int CMD_BUG_REPORT = 32777;
inline constexpr int CMD_ROOM_POGO = 32778;
inline constexpr int CMD_INSTRUCTIONS = 32781;
inline constexpr int CMD_TRAY_RESTORE = 32789;
inline constexpr int CMD_TRAY_OPTIONS = 32791;
inline constexpr int CMD_EXIT = 57665;

// The game's page, opened by the Rooms menu.
inline constexpr const char* GAME_PAGE_URL = "https://www.pogo.com/games/popfu";

}  // namespace vantro
