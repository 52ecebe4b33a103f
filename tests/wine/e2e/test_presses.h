#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "press_recorder.h"

namespace vantro::testing {

// Marks the presses the test itself sends, so that they are told from vantro's.
constexpr ULONG_PTR TEST_PRESS = 0x56544553;

// The left button pressed or released by the test at a screen point; the point travels with
// the event, so the desktop takes it where the test says whatever the pointer did meanwhile.
void sendTestButton(DWORD button, POINT at);

inline bool testsOwn(const RecordedPress& press) {
  return press.extraInfo == TEST_PRESS;
}

struct ScreenRect {
  int left, top, right, bottom;  // right and bottom exclusive
  bool holds(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// Places (or anything else) one after another, for a failure's message.
std::string joined(const std::vector<std::string>& items);

}  // namespace vantro::testing
