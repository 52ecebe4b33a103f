#pragma once

#include <windows.h>

namespace vantro {

// The paint context of one WM_PAINT that draws off-screen: everything drawn on dc() lands in a
// bitmap of the client's size, copied to the window in one piece when the context ends, so the
// window is never seen half drawn.
class CBufferDC {
 public:
  explicit CBufferDC(HWND window);
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;
  ~CBufferDC();

  HDC dc() const { return memory_ != nullptr ? memory_ : paint_.hdc; }
  const RECT& clientRect() const { return client_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  RECT client_{};
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace vantro
