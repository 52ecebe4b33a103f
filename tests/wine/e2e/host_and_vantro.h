#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>

#include "platform/win32/win32_desktop.h"
#include "press_recorder.h"
#include "vantro_program.h"
#include "wine/tools/vantro-practice/practice_host_process.h"

namespace vantro::testing {

// Keeps this thread's windows (a cover, a clicked dialog) answering while the test waits.
void pump();
// Looks at `done` every 20 ms, pumping meanwhile, until it holds; false when `limit` passed first.
bool waitUntil(const std::function<bool()>& done, std::chrono::steady_clock::duration limit);

// The practice host and vantro.exe beside it, each a program of its own, with every press the
// desktop takes meanwhile recorded.
class HostAndVantroTest : public ::testing::Test {
 protected:
  static constexpr int HOST_LEFT = 40, HOST_TOP = 40;  // the host window's corner

  // Vantro's window goes with its corner at (vantroLeft, vantroTop).
  HostAndVantroTest(int vantroLeft, int vantroTop)
      : vantroLeft_(vantroLeft), vantroTop_(vantroTop) {}

  // Skips when either program was not built; fails without the desktop's mouse hook.
  void SetUp() override;

  // Starts the host on `query` and vantro beside it on `options` (INI text), then waits up to a
  // minute until vantro's log matches `state`.
  void startBoth(const std::string& query, const std::string& options, const std::regex& state);
  // Turns auto-play on as vantro's AutoPlay button does and waits until its log says so.
  void startAutoPlay();

  // Reads the host's title afresh.
  void readHost();
  // A number the host's title shows; -1 when it shows none.
  long long hostNumber(const std::string& key) const;

  PressRecorder recorder;
  Win32Desktop desktop;
  PracticeHostProcess host{desktop};
  VantroProgram vantro;

 private:
  int vantroLeft_, vantroTop_;
};

}  // namespace vantro::testing
