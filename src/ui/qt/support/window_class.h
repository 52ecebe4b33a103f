#pragma once

class QWidget;

namespace vantro {

// Gives a top-level window a class of its own (on X11 the WM_CLASS property: instance "vantro",
// class `className`), unlike the rest of the program's windows, so that it can be told apart
// from outside. Makes the native window when it does not exist yet; call it before the window is
// first shown, as window managers read the class when a window is mapped. Does nothing where the
// desktop has no such notion.
void setWindowClass(QWidget* window, const char* className);

}  // namespace vantro
