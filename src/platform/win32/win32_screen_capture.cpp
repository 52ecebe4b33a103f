#include "platform/win32/win32_screen_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace vantro {
namespace {

// Releases the GDI objects of one capture, whatever way it ends.
class CaptureObjects {
 public:
  CaptureObjects() : screen_(::GetDC(nullptr)), memory_(::CreateCompatibleDC(screen_)) {}
  ~CaptureObjects() {
    if (previous_ != nullptr) ::SelectObject(memory_, previous_);
    if (bitmap_ != nullptr) ::DeleteObject(bitmap_);
    if (memory_ != nullptr) ::DeleteDC(memory_);
    if (screen_ != nullptr) ::ReleaseDC(nullptr, screen_);
  }
  CaptureObjects(const CaptureObjects&) = delete;
  CaptureObjects& operator=(const CaptureObjects&) = delete;

  // A top-down 32-bit section of the given size, selected into the memory context; its pixels.
  const std::uint8_t* selectSection(int width, int height) {
    if (screen_ == nullptr || memory_ == nullptr) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(screen_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr || bits == nullptr) return nullptr;
    previous_ = ::SelectObject(memory_, bitmap_);
    return static_cast<const std::uint8_t*>(bits);
  }
  bool copyFromScreen(int x, int y, int width, int height) {
    return ::BitBlt(memory_, 0, 0, width, height, screen_, x, y, SRCCOPY) != 0 && ::GdiFlush() != 0;
  }

 private:
  HDC screen_;
  HDC memory_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace

PixelBounds virtualScreenBounds() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

Bitmap captureScreenRect(const Rect& inclusive) {
  const int width = inclusive.width();
  const int height = inclusive.height();
  if (width <= 0 || height <= 0) return Bitmap();
  Bitmap out(width, height);

  // Only the on-screen part is copied; the rest stays black. The screen is every monitor at
  // once (the virtual screen, which may start left of or above the primary monitor), in physical
  // pixels since the program is aware of each monitor's scale.
  const PixelBounds screen = virtualScreenBounds();
  const int left = std::max(inclusive.left, screen.left);
  const int top = std::max(inclusive.top, screen.top);
  const int right = std::min(inclusive.right + 1, screen.right);
  const int bottom = std::min(inclusive.bottom + 1, screen.bottom);
  if (right <= left || bottom <= top) return out;
  const int shownWidth = right - left;
  const int shownHeight = bottom - top;

  CaptureObjects objects;
  const std::uint8_t* pixels = objects.selectSection(shownWidth, shownHeight);
  if (pixels == nullptr || !objects.copyFromScreen(left, top, shownWidth, shownHeight)) {
    return Bitmap();
  }
  for (int y = 0; y < shownHeight; ++y) {
    const std::uint8_t* from = pixels + static_cast<std::size_t>(y) * shownWidth * 4;
    std::uint8_t* to = out.row(y + top - inclusive.top) + (left - inclusive.left) * 3;
    for (int x = 0; x < shownWidth; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
  }
  return out;
}

}  // namespace vantro
