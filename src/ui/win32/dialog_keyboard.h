#pragma once

#include <windows.h>

namespace vantro {

// Hands a queued message to the dialog manager of the program's window it is for (the main
// window, the bug report, or a modal dialog), so that Tab, Escape, Enter and Alt with a letter
// work there; true when the dialog manager took it and it must not be dispatched again. Every
// loop that pumps this thread's messages calls it, also a step's wait inside a modal dialog,
// whose own loop does not run meanwhile.
bool routeDialogKeyboard(MSG& message);

// How every loop that pumps this thread's messages hands one on: to the dialog manager of its
// window (routeDialogKeyboard), else translated and dispatched. The program's own loop and a
// step's wait use it alike, so no window loses its keyboard in either.
void dispatchThreadMessage(MSG& message);

// One pass over the queued messages, each through dispatchThreadMessage. A WM_QUIT is put
// back for the loop that waits for it; false then.
bool pumpQueuedMessages();

}  // namespace vantro
