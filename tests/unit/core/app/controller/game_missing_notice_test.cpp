/*
 * Feeds GameMissingNotice a scripted run of monitor checks and compares each miss's answer, which
 * is a status text and whether to show the Wayland notice. A check that finds the window calls
 * found() and restarts the missing time. On a Wayland session, the status switches to the Wayland
 * text once the game has been missing for WAYLAND_NOTICE_AFTER_MS, and the notice itself comes
 * only once.
 */
#include "core/app/controller/game_missing_notice.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app/view/status_texts.h"

namespace vantro {
namespace {

// One monitor check: when, whether a game window was seen, and what a miss answers.
struct Check {
  std::uint32_t tick;
  bool found;
  // This is the expected status on a miss; it is not compared when the window was found.
  std::string_view status;
  bool notice;
};

// Each scenario gets a new notice, so the once-only state does not leak from one scenario into the
// next.
void run(const char* what, bool wayland, const std::vector<Check>& checks) {
  SCOPED_TRACE(what);
  GameMissingNotice missing;
  for (const Check& c : checks) {
    SCOPED_TRACE(c.tick);
    if (c.found) {
      missing.found();
      continue;
    }
    const GameMissingNotice::Answer answer = missing.missing(c.tick, wayland);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.showWaylandNotice, c.notice);
  }
}

TEST(GameMissingNoticeTest, AWaylandSessionIsToldOnceWhenTheGameStaysMissing) {
  const std::string_view plain = TEXT_GAME_NOT_FOUND;
  const std::string_view wayland = TEXT_GAME_NOT_FOUND_WAYLAND;
  // Off Wayland, the plain text holds even after twice the notice time.
  run("not a Wayland session", false,
      {{1000, false, plain, false}, {1000 + 2 * WAYLAND_NOTICE_AFTER_MS, false, plain, false}});
  // Counting from the first miss at 1000, one millisecond short stays plain. Exactly the notice
  // time switches the text and gives the notice, and a later miss keeps the Wayland text without a
  // second notice.
  run("missing for the notice's time", true,
      {{1000, false, plain, false},
       {1000 + WAYLAND_NOTICE_AFTER_MS - 1, false, plain, false},
       {1000 + WAYLAND_NOTICE_AFTER_MS, false, wayland, true},
       {1100 + WAYLAND_NOTICE_AFTER_MS, false, wayland, false}});
  // The wait counts from the first miss after the window was seen (4100), not from the run's first
  // miss (0).
  run("a window seen starts the wait anew", true,
      {{0, false, plain, false},
       {4000, true, {}, false},
       {4100, false, plain, false},
       {4100 + WAYLAND_NOTICE_AFTER_MS - 1, false, plain, false},
       {4100 + WAYLAND_NOTICE_AFTER_MS, false, wayland, true}});
  // After the notice, a seen window brings back the plain text. A full wait then brings back the
  // Wayland text but no second notice.
  run("the notice is given once a run", true,
      {{0, false, plain, false},
       {WAYLAND_NOTICE_AFTER_MS, false, wayland, true},
       {WAYLAND_NOTICE_AFTER_MS + 100, true, {}, false},
       {WAYLAND_NOTICE_AFTER_MS + 200, false, plain, false},
       {2 * WAYLAND_NOTICE_AFTER_MS + 200, false, wayland, false}});
}

}  // namespace
}  // namespace vantro
