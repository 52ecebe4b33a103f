#pragma once

#include <cstdint>

namespace vantro {

// The main window's timers. No other identifier is armed; 111 is not used.
inline constexpr int TIMER_HIDE_TO_TRAY = 103;      // 100 ms after a minimise with MinimizeToTray
inline constexpr int TIMER_MONITOR = 104;           // 500 ms, for the whole run
inline constexpr int TIMER_PLAY_STEP = 105;         // 500 ms, then PlaySpeed * 301 ms
inline constexpr int TIMER_PLAY_TIME_LIMIT = 106;   // 1, 2, 4, 8, 16 or 24 hours
inline constexpr int TIMER_CLOCK = 107;             // 1000 ms, periodic while auto-play runs
inline constexpr int TIMER_CLOCK_DELAY = 108;       // 60000 ms after start-up
inline constexpr int TIMER_KEEP_IN_FRONT = 109;     // 500 ms or 3000 ms while auto-play runs
inline constexpr int TIMER_HINT_SEARCH_POLL = 110;  // 20 ms until the search ends
inline constexpr int TIMER_PLAY_SEARCH_POLL = 112;  // 20 ms until the search ends

inline constexpr std::uint32_t MONITOR_INTERVAL_MS = 500;
inline constexpr std::uint32_t FIRST_PLAY_STEP_MS = 500;
inline constexpr std::uint32_t PLAY_STEP_MS_PER_SPEED = 301;
inline constexpr std::uint32_t CLOCK_INTERVAL_MS = 1000;
inline constexpr std::uint32_t CLOCK_DELAY_MS = 60000;
inline constexpr std::uint32_t KEEP_IN_FRONT_MS = 500;
inline constexpr std::uint32_t KEEP_IN_FRONT_GRACE_MS = 3000;
inline constexpr std::uint32_t SEARCH_POLL_MS = 20;
inline constexpr std::uint32_t HIDE_TO_TRAY_MS = 100;

}  // namespace vantro
