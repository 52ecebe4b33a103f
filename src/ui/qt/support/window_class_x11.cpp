#include "ui/qt/support/window_class.h"

// Qt's headers first: Xlib's macros (Bool, Status) break them.
#include <QGuiApplication>
#include <QWidget>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantro {

void setWindowClass(QWidget* window, const char* className) {
  // Qt gives every window of a program the same class, taken from the application's name.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (window == nullptr || x11 == nullptr || x11->display() == nullptr) return;
  const auto id = static_cast<Window>(window->winId());
  std::string instance = "vantro";
  std::string klass = className;
  XClassHint hint{instance.data(), klass.data()};
  XSetClassHint(x11->display(), id, &hint);
  XFlush(x11->display());
}

}  // namespace vantro
