#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "core/app/view/window_layout.h"
#include "core/app/view/window_view.h"
#include "ui/win32/bitmap_btn.h"

namespace vantro {

// The skinned look of the main window: one bitmap for the whole client area, the four game
// buttons on its button slots, and the six status texts drawn straight onto it. While collapsed
// the skin is drawn from the collapse height down.
class CSkinDialog {
 public:
  explicit CSkinDialog(int skinBitmapId);
  CSkinDialog(const CSkinDialog&) = delete;
  CSkinDialog& operator=(const CSkinDialog&) = delete;
  virtual ~CSkinDialog();

  // Binds the dialog's controls to the buttons.
  void DoDataExchange(HWND dialog);
  // Expanded, and each button with its first look.
  void OnInitDialog();

  bool setStatusText(int slot, const std::string& text, bool redraw);
  const std::string& statusText(int slot) const;
  PixelBounds statusRect(int slot) const;
  void createTextFont(const wchar_t* face, int size, bool bold, bool italic);
  // The font a slot's text was last drawn in: the status font, or for the state line a smaller
  // one when its text would not fit its slot in that; none before the first paint.
  HFONT statusFont() const { return statusFont_; }
  HFONT fontForSlot(int slot) const { return slot == SLOT_STATE ? stateLineFont_ : statusFont_; }

  // The skin's offset for the window's state, redrawn at once; the buttons' faces come with the
  // view.
  void setExpandedSkin(bool expanded);
  bool isExpanded() const { return expanded_; }

  CBitmapBtn& autoPlayButton() { return autoPlayButton_; }
  CBitmapBtn& playHintButton() { return playHintButton_; }
  CBitmapBtn& showHintButton() { return showHintButton_; }
  CBitmapBtn& collapseButton() { return collapseButton_; }

 protected:
  HWND dialog() const { return dialog_; }
  void OnPaint();
  void OnSize(int width, int height);
  void setCollapseHeight(int height) { collapseHeight_ = height; }
  // Gives a button the bitmaps of `face`; true when they changed.
  bool showFace(CBitmapBtn& button, ButtonFace face);
  // Hands WM_DRAWITEM to the button it is for.
  bool drawItem(const DRAWITEMSTRUCT& item);
  void refreshLooks();

 private:
  HFONT makeFont(int pixels) const;
  void chooseStateLineFont(HDC dc, const std::wstring& text);

  HWND dialog_ = nullptr;
  CBitmapBtn autoPlayButton_;
  CBitmapBtn playHintButton_;
  CBitmapBtn showHintButton_;
  CBitmapBtn collapseButton_;
  HFONT statusFont_ = nullptr;
  // The status font's make, for the state line's smaller sizes.
  std::wstring fontFace_;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  int statusPixels_ = 0;
  HFONT stateLineFont_ = nullptr;
  // The text and slot width stateLineFont_ was chosen for; it is chosen again when either changes.
  std::wstring stateLineFontText_;
  int stateLineFontWidth_ = 0;
  int stateLinePixels_ = 0;
  std::array<std::string, STATUS_SLOT_COUNT> statusTexts_{};
  std::array<PixelBounds, STATUS_SLOT_COUNT> statusRects_{};
  HBITMAP skinBitmap_ = nullptr;
  RECT clientRect_{};
  bool expanded_ = true;
  int collapseHeight_ = 0;
};

}  // namespace vantro
