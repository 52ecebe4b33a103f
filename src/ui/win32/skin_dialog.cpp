/*
 * Paints the main window's skin: one bitmap over the client area, with status texts drawn over it,
 * and owner-drawn bitmap buttons. DoDataExchange binds the window and buttons and must run before
 * OnInitDialog, since both that and the paint code use the bound handle. OnSize works out where
 * the status slots go, setStatusText stores a slot's text and invalidates that slot, and OnPaint
 * draws everything. The status font is made on the first paint unless createTextFont was called
 * earlier. The state-line font is chosen again whenever that slot's text or width changes.
 */
#include "ui/win32/skin_dialog.h"

#include "core/app/view/state_line_font.h"
#include "core/app/view/status_texts.h"
#include "core/app/view/window_looks.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

struct Look {
  int normal, hover, pressed, disabled;
};

// Each face maps to four bitmap resource ids, one for each button state: normal, hover, pressed
// and disabled.
Look lookOf(ButtonFace face) {
  switch (face) {
    case ButtonFace::AutoPlay:
      return {IDB_AUTO_PLAY_NORMAL, IDB_AUTO_PLAY_HOVER, IDB_AUTO_PLAY_PRESSED,
              IDB_AUTO_PLAY_DISABLED};
    case ButtonFace::Stop:
      return {IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED};
    case ButtonFace::ShowHint:
      return {IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
              IDB_SHOW_HINT_DISABLED};
    case ButtonFace::PlayHint:
      return {IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
              IDB_PLAY_HINT_DISABLED};
    case ButtonFace::Collapse:
      return {IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED};
    case ButtonFace::Expand:
      return {IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_DISABLED};
  }
  // A value that no case matches falls back to the AutoPlay bitmaps, so the button still gets a
  // full set of bitmaps.
  return lookOf(ButtonFace::AutoPlay);
}

COLORREF toColorRef(WindowColour colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

// LoadBitmapW can fail and leave skinBitmap_ null; OnPaint then fills the client area with
// MISSING_SKIN_FILL instead of drawing the skin.
CSkinDialog::CSkinDialog(int skinBitmapId)
    : skinBitmap_(::LoadBitmapW(::GetModuleHandleW(nullptr), resourceName(skinBitmapId))) {}

// The class owns these three GDI objects. The buttons' bitmaps are left to CBitmapBtn.
CSkinDialog::~CSkinDialog() {
  if (statusFont_ != nullptr) ::DeleteObject(statusFont_);
  if (stateLineFont_ != nullptr) ::DeleteObject(stateLineFont_);
  if (skinBitmap_ != nullptr) ::DeleteObject(skinBitmap_);
}

void CSkinDialog::DoDataExchange(HWND dialog) {
  dialog_ = dialog;
  // Subclassing needs each control's id to exist in `dialog`; showFace and drawItem rely on the
  // handles bound here.
  autoPlayButton_.subclass(dialog, IDC_AUTO_PLAY);
  playHintButton_.subclass(dialog, IDC_PLAY_HINT);
  showHintButton_.subclass(dialog, IDC_SHOW_HINT);
  collapseButton_.subclass(dialog, IDC_COLLAPSE);
}

void CSkinDialog::OnInitDialog() {
  expanded_ = true;
  ::GetClientRect(dialog_, &clientRect_);
  showFace(autoPlayButton_, ButtonFace::AutoPlay);
  showFace(playHintButton_, ButtonFace::PlayHint);
  showFace(showHintButton_, ButtonFace::ShowHint);
  showFace(collapseButton_, ButtonFace::Collapse);
}

bool CSkinDialog::showFace(CBitmapBtn& button, ButtonFace face) {
  const Look look = lookOf(face);
  // A button whose normal bitmap already matches is left alone, so asking for the same face again
  // does not reset its bitmaps or caption.
  if (button.bitmapIds()[0] == look.normal) return false;
  button.setBitmaps(look.normal, look.hover, look.pressed, look.disabled);
  ::SetWindowTextW(button.handle(), toWide(buttonCaption(face)).c_str());
  return true;
}

bool CSkinDialog::setStatusText(int slot, const std::string& text, bool redraw) {
  // A slot outside the range is rejected and nothing is stored.
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return false;
  const auto index = static_cast<std::size_t>(slot);
  statusTexts_[index] = text;
  // Only the slot's own rectangle is invalidated. Before the first OnSize, that rectangle is still
  // all zeros.
  if (redraw && dialog_ != nullptr) {
    const PixelBounds& box = statusRects_[index];
    const RECT area{box.left, box.top, box.right, box.bottom};
    ::InvalidateRect(dialog_, &area, TRUE);
  }
  return true;
}

const std::string& CSkinDialog::statusText(int slot) const {
  // A function-local static is used so the reference returned for a bad slot stays valid.
  static const std::string none;
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return none;
  return statusTexts_[static_cast<std::size_t>(slot)];
}

PixelBounds CSkinDialog::statusRect(int slot) const {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return {};
  return statusRects_[static_cast<std::size_t>(slot)];
}

void CSkinDialog::createTextFont(const wchar_t* face, int size, bool bold, bool italic) {
  fontFace_ = face;
  fontBold_ = bold;
  fontItalic_ = italic;
  // A character height in pixels as at 96 dots per inch, whatever the screen's setting.
  statusPixels_ = ::MulDiv(size, 96, 72);
  if (statusFont_ != nullptr) ::DeleteObject(statusFont_);
  if (stateLineFont_ != nullptr) ::DeleteObject(stateLineFont_);
  statusFont_ = makeFont(statusPixels_);
  // The state-line font depends on the status font, so it is dropped here and chosen again on the
  // next paint.
  stateLineFont_ = nullptr;
  stateLineFontText_.clear();
}

HFONT CSkinDialog::makeFont(int pixels) const {
  // A negative height asks GDI for the character height rather than the cell height.
  return ::CreateFontW(-pixels, 0, 0, 0, fontBold_ ? FW_BOLD : FW_NORMAL,
                       fontItalic_ ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, fontFace_.c_str());
}

void CSkinDialog::chooseStateLineFont(HDC dc, const std::wstring& text) {
  const PixelBounds& slot = statusRects_[static_cast<std::size_t>(SLOT_STATE)];
  const int width = slot.right - slot.left;
  // The font is kept as long as neither the text nor the slot width has changed, so a repaint does
  // not measure the text again.
  if (stateLineFont_ != nullptr && text == stateLineFontText_ && width == stateLineFontWidth_) {
    return;
  }
  // The callback measures how wide `text` is at a candidate pixel size. It uses a temporary font,
  // then puts the DC's font back and deletes the temporary one.
  const int pixels = stateLineTextPixels(width, statusPixels_, [&](int candidate) {
    const HFONT font = makeFont(candidate);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::DeleteObject(font);
    return static_cast<int>(extent.cx);
  });
  if (stateLineFont_ != nullptr) ::DeleteObject(stateLineFont_);
  stateLineFont_ = makeFont(pixels);
  stateLineFontText_ = text;
  stateLineFontWidth_ = width;
  stateLinePixels_ = pixels;
}

void CSkinDialog::setExpandedSkin(bool expanded) {
  expanded_ = expanded;
  refreshLooks();
}

void CSkinDialog::refreshLooks() {
  // Does nothing before DoDataExchange has bound a window.
  if (dialog_ == nullptr) return;
  ::UpdateWindow(dialog_);
  ::InvalidateRect(dialog_, nullptr, TRUE);
}

bool CSkinDialog::drawItem(const DRAWITEMSTRUCT& item) {
  for (CBitmapBtn* button :
       {&autoPlayButton_, &playHintButton_, &showHintButton_, &collapseButton_}) {
    if (item.hwndItem == button->handle()) {
      button->DrawItem(item);
      return true;
    }
  }
  // False for any other control, so the caller can handle that WM_DRAWITEM itself.
  return false;
}

void CSkinDialog::OnSize(int width, int height) {
  if (height <= 0) return;  // minimised: the slots stay where they were
  ::GetClientRect(dialog_, &clientRect_);
  // The slot rectangles come from the new client size; setStatusText and OnPaint both read them.
  statusRects_ = statusSlotRects(width, height);
}

void CSkinDialog::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(dialog_, &paint);
  ::GetClientRect(dialog_, &clientRect_);
  const int width = clientRect_.right - clientRect_.left;
  const int height = clientRect_.bottom - clientRect_.top;
  if (skinBitmap_ != nullptr) {
    const HDC memory = ::CreateCompatibleDC(dc);
    const HGDIOBJ previous = ::SelectObject(memory, skinBitmap_);
    ::BitBlt(dc, 0, 0, width, height, memory, 0, expanded_ ? 0 : collapseHeight_, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
  } else {
    const HBRUSH fill = ::CreateSolidBrush(toColorRef(MISSING_SKIN_FILL));
    ::FillRect(dc, &clientRect_, fill);
    ::DeleteObject(fill);
  }
  if (statusFont_ == nullptr) {
    // If no font was set up before the first paint, the default status font is made here.
    createTextFont(toWide(STATUS_FONT_FACE).c_str(), STATUS_FONT_POINTS, false, false);
  }
  const HGDIOBJ previousFont = ::SelectObject(dc, statusFont_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, toColorRef(STATUS_TEXT_COLOUR));
  for (std::size_t slot = 0; slot < statusTexts_.size(); ++slot) {
    const PixelBounds& box = statusRects_[slot];
    RECT area{box.left, box.top, box.right, box.bottom};
    const std::wstring text = toWide(statusTexts_[slot]);
    if (slot == static_cast<std::size_t>(SLOT_STATE)) {
      chooseStateLineFont(dc, text);
      // The state line's fitted font may be smaller than the status font, so its text is moved
      // down by stateLineTextDrop.
      area.top += stateLineTextDrop(statusPixels_, stateLinePixels_);
    }
    ::SelectObject(dc, fontForSlot(static_cast<int>(slot)));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_SINGLELINE);
  }
  ::SelectObject(dc, previousFont);
  ::EndPaint(dialog_, &paint);
}

}  // namespace vantro
