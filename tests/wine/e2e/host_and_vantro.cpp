/*
 * Shared steps for the end-to-end tests: pumping this thread's messages, polling a condition until
 * a deadline, and the fixture's steps that start both programs, turn auto-play on and read the
 * host's title. Every wait pumps first, so the test's own windows keep answering while it waits.
 */
#include "host_and_vantro.h"

#include <filesystem>
#include <thread>

#include "prerequisite.h"
#include "ui/win32/resource_ids.h"

namespace vantro::testing {

using std::chrono::milliseconds;
using std::chrono::seconds;

void pump() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

bool waitUntil(const std::function<bool()>& done, std::chrono::steady_clock::duration limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    pump();
    // The condition is checked before the deadline, so even a zero limit looks once.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(milliseconds(20));
  }
}

void HostAndVantroTest::SetUp() {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(PracticeHostProcess::program()),
                              "vantro-practice.exe was not built");
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(VantroProgram::program()),
                              "vantro.exe was not built");
  ASSERT_TRUE(recorder.recording()) << "no low-level mouse hook";
}

void HostAndVantroTest::startBoth(const std::string& query, const std::string& options,
                                  const std::regex& state) {
  ASSERT_TRUE(host.start(query, HOST_LEFT, HOST_TOP)) << host.title();
  ASSERT_TRUE(vantro.start(options, vantroLeft_, vantroTop_));
  ASSERT_TRUE(vantro.waitForLog(state, seconds(60))) << vantro.logTail();
}

void HostAndVantroTest::startAutoPlay() {
  const std::regex on(" auto-play on$");
  // Counting the lines already logged lets the wait below skip them, so an earlier "auto-play on"
  // cannot end it.
  const auto before = vantro.logLines(on).size();
  vantro.command(IDC_AUTO_PLAY);
  ASSERT_TRUE(vantro.waitForLog(on, seconds(10), before)) << vantro.logTail();
}

void HostAndVantroTest::readHost() {
  // An always-true check with no time to wait reads the title once and returns.
  host.waitForTitle([](const std::string&) { return true; }, milliseconds(0));
}

long long HostAndVantroTest::hostNumber(const std::string& key) const {
  const std::string value = host.field(key);
  // An empty field gives -1; std::stoll throws on text that is not a number.
  return value.empty() ? -1 : std::stoll(value);
}

}  // namespace vantro::testing
