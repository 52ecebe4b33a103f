#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/image/bitmap.h"

namespace vantro::testing {

// A message that reached the host window: a button or key going down or up, or a timer tick.
struct ReceivedInput {
  UINT message = 0;
  WPARAM key = 0;  // the virtual key of a key message
  int x = 0;       // client coordinates of a button message
  int y = 0;

  friend bool operator==(const ReceivedInput&, const ReceivedInput&) = default;
};

// A borderless top-level window of the test's own thread that shows a picture at its top-left
// corner and records the input it receives. Its messages are dispatched by whoever pumps the
// thread's queue (Win32MessagePump, under the core's wait).
class HostWindow {
 public:
  HostWindow(const std::wstring& title, const Bitmap& picture, int left, int top);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND handle() const { return window_; }
  const std::vector<ReceivedInput>& received() const { return received_; }
  void clearReceived() { received_.clear(); }

  static constexpr const wchar_t* CLASS_NAME = L"VantroTestHost";

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();

  Bitmap picture_;
  HWND window_ = nullptr;
  std::vector<ReceivedInput> received_;
};

}  // namespace vantro::testing
