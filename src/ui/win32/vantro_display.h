#pragma once

#include <windows.h>

#include <memory>

#include "core/app/view/window_view.h"
#include "ui/win32/trans_bmp.h"

namespace vantro {

// The board display: the static control that shows the captured board or a game button's
// picture over the part of the skin it covers, and the blinking hint marker. It draws the frame
// the core gives it, off-screen first, so the repaints of every monitor tick never flicker.
class VantroDisplay {
 public:
  VantroDisplay();
  VantroDisplay(const VantroDisplay&) = delete;
  VantroDisplay& operator=(const VantroDisplay&) = delete;
  ~VantroDisplay();

  void attach(HWND control);
  HWND handle() const { return window_; }
  void showFrame(const BoardFrame& frame);
  const BoardFrame& frame() const { return frame_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  void paint();

  HWND window_ = nullptr;
  BoardFrame frame_;
  CTransBmp picture_;
  CTransBmp marker_;
  HBITMAP skinBackground_ = nullptr;
};

}  // namespace vantro
