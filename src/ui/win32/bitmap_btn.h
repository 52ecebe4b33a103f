#pragma once

#include <windows.h>

#include <array>

namespace vantro {

// A dialog's push button turned owner-drawn: it shows one of four bitmaps (normal, hover,
// pressed, disabled), lights up under the pointer while the program is active, and shows a
// pointing hand. The dialog hands it its WM_DRAWITEM.
class CBitmapBtn {
 public:
  CBitmapBtn() = default;
  CBitmapBtn(const CBitmapBtn&) = delete;
  CBitmapBtn& operator=(const CBitmapBtn&) = delete;
  ~CBitmapBtn();

  // Attaches the dialog's control `id`; the button then draws itself.
  void subclass(HWND dialog, int id);
  HWND handle() const { return window_; }
  // The four looks by resource number; the caller redraws.
  void setBitmaps(int normal, int hover, int pressed, int disabled);
  // The resource numbers of the looks in use, normal first.
  const std::array<int, 4>& bitmapIds() const { return ids_; }
  void DrawItem(const DRAWITEMSTRUCT& item);
  bool hover() const { return hover_; }
  // The look the last paint used: 0 normal, 1 hover, 2 pressed, 3 disabled.
  int lastLook() const { return lastLook_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void onMouseMove(LPARAM lParam);
  void setHover(bool hover);
  void deleteBitmaps();

  HWND window_ = nullptr;
  bool hover_ = false;
  int lastLook_ = 0;
  std::array<int, 4> ids_{};
  std::array<HBITMAP, 4> bitmaps_{};
  HCURSOR handCursor_ = nullptr;
};

}  // namespace vantro
