/*
 * Steps KeepInFrontGrace through scripted checks. Each check passes whether the game is in front
 * and whether a button is held, and gets back whether to bring the game to the front and when to
 * check next. A first loss only uses up the grace and waits KEEP_IN_FRONT_GRACE_MS. The next loss
 * brings the game back and clears the grace. While a button is held, nothing is brought back and
 * the normal interval is kept.
 */
#include "core/app/controller/keep_in_front_grace.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app/controller/timer_ids.h"

namespace vantro {
namespace {

struct Check {
  bool gameInFront;
  bool buttonHeld;
  bool bringsBack;
  std::uint32_t nextCheckMs;
  // This is read after the call, so it shows the state the next check starts from.
  bool graceUsedAfter;
};

TEST(KeepInFrontGraceTest, OneGraceThenTheGameIsBroughtBack) {
  struct Case {
    const char* what;
    std::vector<Check> checks;
  };
  // Finding the game in front again does not clear a used grace, so the next loss brings the game
  // back at once.
  const std::vector<Case> cases = {
      {"the game stays in front",
       {{true, false, false, KEEP_IN_FRONT_MS, false},
        {true, false, false, KEEP_IN_FRONT_MS, false}}},
      {"lost: a grace, then brought back, then a grace again",
       {{false, false, false, KEEP_IN_FRONT_GRACE_MS, true},
        {false, false, true, KEEP_IN_FRONT_MS, false},
        {false, false, false, KEEP_IN_FRONT_GRACE_MS, true}}},
      {"found back during the grace: the grace stays used",
       {{false, false, false, KEEP_IN_FRONT_GRACE_MS, true},
        {true, false, false, KEEP_IN_FRONT_MS, true},
        {false, false, true, KEEP_IN_FRONT_MS, false}}},
      {"a held button is waited for",
       {{false, true, false, KEEP_IN_FRONT_MS, false},
        {false, true, false, KEEP_IN_FRONT_MS, false},
        {false, false, false, KEEP_IN_FRONT_GRACE_MS, true},
        {false, true, false, KEEP_IN_FRONT_MS, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case, since the grace flag carries over from one check to the next.
    KeepInFrontGrace grace;
    for (std::size_t i = 0; i < c.checks.size(); ++i) {
      SCOPED_TRACE(i);
      const Check& check = c.checks[i];
      const KeepInFrontGrace::Answer answer = grace.check(check.gameInFront, check.buttonHeld);
      EXPECT_EQ(answer.bringGameToFront, check.bringsBack);
      EXPECT_EQ(answer.nextCheckMs, check.nextCheckMs);
      EXPECT_EQ(grace.graceUsed(), check.graceUsedAfter);
    }
  }
}

}  // namespace
}  // namespace vantro
