/*
 * Copies an inclusive rectangle of the X root window into a Bitmap. The rectangle is first clipped
 * to the screen's current size, and any part off the screen stays as the new bitmap holds it.
 * copyArea tries the MIT-SHM path while shmWanted_ is set and otherwise uses XGetImage. Any
 * failure on the shared path clears shmWanted_ for good, so later captures go straight to
 * XGetImage. One shared segment is kept in segment_ and segmentBytes_ between captures, grows only
 * when a larger image needs it, and is released by the destructor.
 */
#include "platform/x11/x11_screen_capture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_pixel_conversion.h"

namespace vantro {

// shmWanted_ starts true only when the caller asks for shared memory and the server also reports
// the extension.
X11ScreenCapture::X11ScreenCapture(Display* display, Method method)
    : display_(display),
      root_(DefaultRootWindow(display)),
      shmWanted_(method == Method::SharedMemoryIfAvailable && XShmQueryExtension(display)) {
  // -1 marks that no segment id is held; releaseSegment decides by segmentBytes_, not by this
  // field.
  segment_.shmid = -1;
}

X11ScreenCapture::~X11ScreenCapture() {
  releaseSegment();
}

Bitmap X11ScreenCapture::capture(const Rect& inclusive) {
  // An inverted rectangle gives an empty Bitmap; a single pixel has left equal to right and
  // passes.
  if (inclusive.right < inclusive.left || inclusive.bottom < inclusive.top) return Bitmap();
  Bitmap out(inclusive.width(), inclusive.height());
  // Asked of the server each time, so a resized screen is seen at once.
  Window rootReturn = 0;
  int rootX = 0, rootY = 0;
  unsigned int screenWidth = 0, screenHeight = 0, border = 0, depth = 0;
  XGetGeometry(display_, root_, &rootReturn, &rootX, &rootY, &screenWidth, &screenHeight, &border,
               &depth);
  // The server refuses a root image that reaches past the screen's edge: clip first.
  const int left = std::max(inclusive.left, 0);
  const int top = std::max(inclusive.top, 0);
  // For example, a 1920-pixel-wide screen and a right edge of 2000 clip to column 1919.
  const int right = std::min(inclusive.right, static_cast<int>(screenWidth) - 1);
  const int bottom = std::min(inclusive.bottom, static_cast<int>(screenHeight) - 1);
  // Wholly off the screen: the bitmap is returned with nothing copied into it.
  if (right < left || bottom < top) return out;
  // The offsets place the clipped area inside the full bitmap: a left edge of -10 clips to 0, so
  // screen column 0 lands at bitmap column 10.
  if (!copyArea(left, top, right - left + 1, bottom - top + 1, out, left - inclusive.left,
                top - inclusive.top)) {
    // On refusal a fresh bitmap is returned rather than `out`, which may hold part of a copy.
    return Bitmap(inclusive.width(), inclusive.height());
  }
  return out;
}

bool X11ScreenCapture::copyArea(int x, int y, int width, int height, Bitmap& out, int outX,
                                int outY) {
  // A shared-memory failure falls through to XGetImage within the same call, so this capture still
  // succeeds when the plain path does.
  if (shmWanted_ && copyWithSharedMemory(x, y, width, height, out, outX, outY)) return true;
  X11ErrorTrap trap(display_);
  XImage* image = XGetImage(display_, root_, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  // A null image means the server refused, and capture then returns a blank bitmap.
  if (!image) return false;
  copyImageInto(*image, out, outX, outY);
  XDestroyImage(image);
  return true;
}

bool X11ScreenCapture::copyWithSharedMemory(int x, int y, int width, int height, Bitmap& out,
                                            int outX, int outY) {
  const int screen = DefaultScreen(display_);
  // Made without pixel storage; its bytes_per_line, padding included, decides how large the
  // segment must be.
  XImage* image =
      XShmCreateImage(display_, DefaultVisual(display_, screen),
                      static_cast<unsigned>(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                      &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // Without an image the shared path is given up for every later capture too.
  if (!image) {
    shmWanted_ = false;
    return false;
  }
  const std::size_t bytes =
      static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
  if (!ensureSegment(bytes)) {
    XDestroyImage(image);
    shmWanted_ = false;
    return false;
  }
  // The server writes the pixels straight into the attached segment.
  image->data = segment_.shmaddr;
  X11ErrorTrap trap(display_);
  // Success needs both the call's return value and no error recorded by the trap.
  const bool ok = XShmGetImage(display_, root_, image, x, y, AllPlanes) && trap.errorCode() == 0;
  if (ok) copyImageInto(*image, out, outX, outY);
  // A refusal would repeat on every capture; the plain path serves from now on.
  if (!ok) shmWanted_ = false;
  // XDestroyImage frees `data`, which would otherwise release the shmat address.
  image->data = nullptr;  // the segment is ours, not the image's
  XDestroyImage(image);
  return ok;
}

bool X11ScreenCapture::ensureSegment(std::size_t bytes) {
  // A segment that is large enough is reused, so a small capture after a large one keeps the large
  // segment.
  if (segmentBytes_ >= bytes) return true;
  releaseSegment();
  // A new private segment, readable and writable by the owner only.
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  void* address = shmat(segment_.shmid, nullptr, 0);
  // shmat reports failure as (void*)-1; nothing is attached, so the segment is removed at once.
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    segment_.shmid = -1;
    return false;
  }
  segment_.shmaddr = static_cast<char*>(address);
  // The server must be able to write into the segment for XShmGetImage.
  segment_.readOnly = False;
  X11ErrorTrap trap(display_);
  const bool attached = XShmAttach(display_, &segment_) && trap.errorCode() == 0;
  // Marked for removal at once: it disappears with the last detach, even if we crash.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  // Because segmentBytes_ stays 0, a later releaseSegment does nothing for this failed attempt.
  if (!attached) {
    shmdt(segment_.shmaddr);
    segment_.shmid = -1;
    segment_.shmaddr = nullptr;
    return false;
  }
  // segmentBytes_ becomes nonzero only after a full attach, and releaseSegment relies on that.
  segmentBytes_ = bytes;
  return true;
}

void X11ScreenCapture::releaseSegment() {
  // Nothing is attached.
  if (segmentBytes_ == 0) return;
  XShmDetach(display_, &segment_);
  // The server must have processed the detach before the memory is unmapped here.
  XSync(display_, False);
  // IPC_RMID was set at creation, so this last detach frees the segment.
  shmdt(segment_.shmaddr);
  segment_.shmid = -1;
  segment_.shmaddr = nullptr;
  segmentBytes_ = 0;
}

}  // namespace vantro
