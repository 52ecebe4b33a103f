/*
 * Implements the off-screen paint context: the constructor begins the paint and selects a
 * client-sized bitmap into a memory context, and the destructor copies that bitmap to the window
 * and releases it all.
 */
#include "ui/win32/buffer_dc.h"

namespace vantro {

CBufferDC::CBufferDC(HWND window) : window_(window) {
  ::BeginPaint(window_, &paint_);
  // With no paint context, nothing off-screen is made, so dc() hands out the paint's own and the
  // destructor only ends the paint.
  if (paint_.hdc == nullptr) return;
  ::GetClientRect(window_, &client_);
  memory_ = ::CreateCompatibleDC(paint_.hdc);
  bitmap_ = ::CreateCompatibleBitmap(paint_.hdc, client_.right - client_.left,
                                     client_.bottom - client_.top);
  previous_ = ::SelectObject(memory_, bitmap_);
}

CBufferDC::~CBufferDC() {
  if (memory_ != nullptr) {
    ::BitBlt(paint_.hdc, client_.left, client_.top, client_.right - client_.left,
             client_.bottom - client_.top, memory_, 0, 0, SRCCOPY);
    ::SelectObject(memory_, previous_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(memory_);
  }
  ::EndPaint(window_, &paint_);
}

}  // namespace vantro
