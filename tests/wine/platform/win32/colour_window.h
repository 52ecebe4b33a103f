#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/common/geometry.h"

namespace vantro::integration {

// A borderless, shown top-level window of the test's own thread, filled with one colour
// (0x00BBGGRR). It paints when its messages are dispatched.
class ColourWindow {
 public:
  ColourWindow(const std::string& title, PixelBounds rect, std::uint32_t colour,
               const std::string& className);
  ~ColourWindow();
  ColourWindow(const ColourWindow&) = delete;
  ColourWindow& operator=(const ColourWindow&) = delete;

  HWND handle() const { return window_; }
  void show(int command);

 private:
  HWND window_ = nullptr;
  HBRUSH brush_ = nullptr;
};

// Polls the condition every 20 ms until it holds or the timeout passes; returns its last value.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

}  // namespace vantro::integration
