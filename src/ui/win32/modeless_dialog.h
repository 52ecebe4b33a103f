#pragma once

#include <windows.h>

namespace vantro {

// What the program's own modeless windows (the bug report, the teaching window) share: each is
// a plain window run as a dialog, so that Tab, the mnemonics, Enter and Escape work in it, with
// controls made in code in one dialog font.

// Registers a window class whose windows the dialog manager can run (DefDlgProcW in
// `procedure`); a second registration fails harmlessly.
void registerDialogClass(const wchar_t* className, WNDPROC procedure);

// Brings an open window forward (restored, in front); false when none is open.
bool raiseIfOpen(HWND window);

// The font of these windows' controls (12 px Tahoma at 96 dots per inch, larger in proportion at
// a higher `dpi`), in the given weight; the caller deletes it.
HFONT makeDialogFont(int weight, UINT dpi = USER_DEFAULT_SCREEN_DPI);

// A child control of `parent` in `font`; fields (edits, lists) get a sunken edge, labels and
// buttons none.
HWND addControl(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int x, int y,
                int width, int height, int id, HFONT font);

}  // namespace vantro
