#include "core/solver/search_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vantro {
namespace {

// Waits, as the controller does, for a body to say it is done; false after `limit`.
bool waitUntilClear(const std::atomic<bool>& flag, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (flag.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Searches follow one another quickly while a game is played. Detached threads lost one of them
// now and then under Wine: each body must run, once, however fast the next one starts.
TEST(SearchThreadConcurrencyTest, EveryBodyRunsWhenSearchesFollowEachOther) {
  constexpr int SEARCHES = 300;
  const SearchThreadStarter start = joiningThreadStarter();
  std::atomic<bool> running{false};
  std::atomic<int> runs{0};
  for (int i = 0; i < SEARCHES; ++i) {
    running.store(true, std::memory_order_release);
    ASSERT_TRUE(start([&] {
      runs.fetch_add(1);
      running.store(false, std::memory_order_release);
    }));
    ASSERT_TRUE(waitUntilClear(running, std::chrono::seconds(10)))
        << "search " << i << " never ran";
  }
  EXPECT_EQ(runs.load(), SEARCHES);
}

// The body's last word comes before its thread has ended; the starter must not go before the
// thread, or the thread could outlive what it uses.
TEST(SearchThreadConcurrencyTest, TheStarterWaitsForItsThreadAsItGoes) {
  std::atomic<bool> finished{false};
  {
    const SearchThreadStarter start = joiningThreadStarter();
    ASSERT_TRUE(start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    }));
  }
  EXPECT_TRUE(finished.load());
}

}  // namespace
}  // namespace vantro
