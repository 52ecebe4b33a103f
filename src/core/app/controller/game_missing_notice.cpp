/*
 * Times how long the game window stays missing and picks the state line's text; the Wayland notice
 * is asked for once.
 */
#include "core/app/controller/game_missing_notice.h"

#include "core/app/view/status_texts.h"

namespace vantro {

GameMissingNotice::Answer GameMissingNotice::missing(std::uint32_t tick, bool waylandSession) {
  if (!missingSinceTaken_) {
    missingSinceTaken_ = true;
    missingSinceTick_ = tick;
  }
  // First miss at tick 1000: a miss at 5999 gives the plain text, at 6000 the Wayland one.
  if (!waylandSession || tick - missingSinceTick_ < WAYLAND_NOTICE_AFTER_MS) {
    return {TEXT_GAME_NOT_FOUND, false};
  }
  const bool first = !noticeGiven_;
  noticeGiven_ = true;
  return {TEXT_GAME_NOT_FOUND_WAYLAND, first};
}

}  // namespace vantro
