#pragma once

namespace vantro {

// The web pages the menus open.
inline constexpr char FEATURE_REQUEST_URL[] = "https://vantro.app/feature-request";
inline constexpr char FORUM_URL[] = "https://vantro.app/forum";
inline constexpr char GAME_PAGE_URL[] = "https://www.pogo.com/games/popfu";

}  // namespace vantro
