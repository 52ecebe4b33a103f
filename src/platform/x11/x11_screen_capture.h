#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro {

// Copies screen pixels out of the root window into 24-bit bitmaps. Uses a shared-memory segment
// when the server offers it (a local server: some 30 times faster for a browser-sized area),
// else plain XGetImage. Any depth and channel layout is converted through the visual's masks.
class X11ScreenCapture {
 public:
  enum class Method { SharedMemoryIfAvailable, GetImageOnly };

  X11ScreenCapture(Display* display, Method method);
  X11ScreenCapture(const X11ScreenCapture&) = delete;
  X11ScreenCapture& operator=(const X11ScreenCapture&) = delete;
  ~X11ScreenCapture();

  // An inclusive screen rectangle; what lies off the screen is black.
  Bitmap capture(const Rect& inclusive);
  bool usesSharedMemory() const { return shmWanted_; }

 private:
  // The pixels of an on-screen area into `out` at (outX, outY); false when the server refused.
  bool copyArea(int x, int y, int width, int height, Bitmap& out, int outX, int outY);
  bool copyWithSharedMemory(int x, int y, int width, int height, Bitmap& out, int outX, int outY);
  bool ensureSegment(std::size_t bytes);
  void releaseSegment();

  Display* display_;
  Window root_;
  bool shmWanted_;
  XShmSegmentInfo segment_{};
  std::size_t segmentBytes_ = 0;
};

}  // namespace vantro
