/*
 * Paints the board display by subclassing an existing static control. The constructor loads the
 * skin and marker bitmaps from resources. attach installs the subclass procedure with this object
 * as its data, and the destructor removes it using the same procedure and identifier 2. showFrame
 * stores each new frame, rebuilds the drawn picture only when the image changes, and invalidates
 * the control; paint then draws the skin, the picture and the marker into a CBufferDC.
 */
#include "ui/win32/vantro_display.h"

#include <commctrl.h>

#include "core/app/view/window_layout.h"
#include "ui/win32/buffer_dc.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"

namespace vantro {

VantroDisplay::VantroDisplay() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  skinBackground_ = ::LoadBitmapW(instance, resourceName(IDB_SKIN));
  marker_.attach(::LoadBitmapW(instance, resourceName(IDB_HINT_MARKER)));
}

VantroDisplay::~VantroDisplay() {
  if (window_ != nullptr) ::RemoveWindowSubclass(window_, &VantroDisplay::procedure, 2);
  if (skinBackground_ != nullptr) ::DeleteObject(skinBackground_);
}

void VantroDisplay::attach(HWND control) {
  window_ = control;
  ::SetWindowSubclass(window_, &VantroDisplay::procedure, 2, reinterpret_cast<DWORD_PTR>(this));
}

void VantroDisplay::showFrame(const BoardFrame& frame) {
  // An equal frame causes no repaint.
  if (frame == frame_) return;
  // Only a changed image is converted again, so frames that change only the marker reuse the
  // bitmap; a frame with no image releases it.
  if (frame.image != frame_.image) {
    picture_.attach(frame.image ? toHBitmap(*frame.image) : nullptr);
  }
  frame_ = frame;
  // Before attach, the frame is only kept.
  if (window_ != nullptr) ::InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK VantroDisplay::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  auto* display = reinterpret_cast<VantroDisplay*>(self);
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;  // the paint covers everything
    case WM_PAINT:
      display->paint();
      return 0;
    default:
      return ::DefSubclassProc(window, message, wParam, lParam);
  }
}

void VantroDisplay::paint() {
  CBufferDC buffer(window_);
  const HDC dc = buffer.dc();
  const RECT& area = buffer.clientRect();
  // The part of the skin under the panel, so the panel looks transparent.
  if (skinBackground_ != nullptr) {
    // The source offset at DISPLAY_RECT's corner picks the part of the skin that the control sits
    // over.
    const HDC memory = ::CreateCompatibleDC(dc);
    const HGDIOBJ previous = ::SelectObject(memory, skinBackground_);
    ::BitBlt(dc, 0, 0, area.right, area.bottom, memory, DISPLAY_RECT.left, DISPLAY_RECT.top,
             SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
  } else {
    const HBRUSH fill = ::CreateSolidBrush(RGB(12, 20, 40));
    ::FillRect(dc, &area, fill);
    ::DeleteObject(fill);
  }
  // A button picture is drawn at its own size and a board picture is stretched to drawnSize; any
  // other picture kind leaves only the background.
  if (frame_.picture == DisplayModel::Picture::Button) {
    picture_.draw(dc, frame_.pictureAt.x, frame_.pictureAt.y);
  } else if (frame_.picture == DisplayModel::Picture::BoardPicture) {
    picture_.drawStretched(dc, frame_.pictureAt.x, frame_.pictureAt.y, frame_.drawnSize.width,
                           frame_.drawnSize.height);
  }
  // The marker is drawn last, so it lies above the picture.
  if (frame_.marker) marker_.draw(dc, frame_.markerAt.x, frame_.markerAt.y);
}

}  // namespace vantro
