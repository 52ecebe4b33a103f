// A window of one colour that the window manager keeps above all others, as a user's
// always-on-top window would lie over the game.
//   vantro_cover_window X Y WIDTH HEIGHT [RRGGBB]   (DISPLAY names the server; ends when killed)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: vantro_cover_window X Y WIDTH HEIGHT [RRGGBB]\n");
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  const auto width = static_cast<unsigned>(std::atoi(argv[3]));
  const auto height = static_cast<unsigned>(std::atoi(argv[4]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "vantro_cover_window: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const unsigned long grey = 0x707070;
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0, grey, grey);
  XStoreName(display, window, "Kept above");
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  // Read by the window manager when the window is mapped.
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&above), 1);
  XMapRaised(display, window);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
  }
}
