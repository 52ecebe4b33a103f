#pragma once

#include <windows.h>

#include <mutex>
#include <thread>
#include <vector>

namespace vantro::testing {

// A left-button press the desktop received, from whatever program, with the top-level window
// that lay under it, the extra information its sender attached, and when the desktop took it
// (GetTickCount64's milliseconds).
struct RecordedPress {
  POINT at;
  HWND window;
  ULONG_PTR extraInfo;
  ULONGLONG tick = 0;
};

// Records every left-button press on the desktop through a low-level mouse hook, held by a
// thread of its own that keeps its messages flowing (the desktop waits on the hook's thread).
class PressRecorder {
 public:
  PressRecorder();
  ~PressRecorder();
  PressRecorder(const PressRecorder&) = delete;
  PressRecorder& operator=(const PressRecorder&) = delete;

  bool recording() const { return hooked_; }
  std::vector<RecordedPress> presses() const;

 private:
  static LRESULT CALLBACK onMouse(int code, WPARAM message, LPARAM data);
  void run();

  mutable std::mutex mutex_;
  std::vector<RecordedPress> presses_;
  std::thread thread_;
  DWORD threadId_ = 0;
  bool hooked_ = false;
};

}  // namespace vantro::testing
