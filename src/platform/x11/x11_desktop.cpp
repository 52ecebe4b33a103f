#include "platform/x11/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <unistd.h>

#include "platform/x11/x11_error_trap.h"

namespace vantro {
namespace {

constexpr long ICONIC_STATE = 3;  // ICCCM WM_STATE value
constexpr long SOURCE_PAGER = 2;  // _NET_ACTIVE_WINDOW source indication: a pager or similar tool

Window asWindow(WindowHandle handle) {
  return static_cast<Window>(handle);
}

unsigned int physicalButton(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return 1;
    case MouseButton::Middle:
      return 2;
    case MouseButton::Right:
      return 3;
  }
  return 1;
}

// Xvfb was seen to refuse some 7 % of connections made in quick succession right after others
// closed; a refused connection is tried again a few times before giving up.
Display* openWithRetries(const char* name) {
  for (int attempt = 0;; ++attempt) {
    if (Display* display = XOpenDisplay(name)) return display;
    if (attempt == 4) return nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string localHostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::open(const std::string& displayName, std::string& error,
                                             X11ScreenCapture::Method captureMethod) {
  const char* name = displayName.empty() ? nullptr : displayName.c_str();
  Display* display = openWithRetries(name);
  if (!display) {
    const char* shown = XDisplayName(name);
    error = std::string("cannot open X display ") +
            (shown && *shown ? shown : "(the DISPLAY variable is not set)");
    return nullptr;
  }
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    error = std::string("the X display ") + DisplayString(display) +
            " does not offer the XTEST extension needed to send mouse input";
    XCloseDisplay(display);
    return nullptr;
  }
  error.clear();
  return std::unique_ptr<X11Desktop>(new X11Desktop(display, captureMethod));
}

X11Desktop::X11Desktop(Display* display, X11ScreenCapture::Method captureMethod)
    : display_(display),
      root_(DefaultRootWindow(display)),
      atoms_(display),
      netWmPid_(XInternAtom(display, "_NET_WM_PID", False)),
      hostName_(localHostName()) {
  x11_errors::watch(display_);
  capture_ = std::make_unique<X11ScreenCapture>(display_, captureMethod);
}

X11Desktop::~X11Desktop() {
  capture_.reset();
  x11_errors::unwatch(display_);
  XCloseDisplay(display_);
}

bool X11Desktop::hasWindowManager() {
  const auto check = readLongs(display_, root_, atoms_.netSupportingWmCheck, XA_WINDOW);
  if (!check || check->empty()) return false;
  // A manager that has gone leaves the root's property behind; its own window vouches for it.
  const auto confirm = readLongs(display_, check->front(), atoms_.netSupportingWmCheck, XA_WINDOW);
  return confirm && !confirm->empty() && confirm->front() == check->front();
}

Window X11Desktop::parentOf(Window window) {
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

std::vector<Window> X11Desktop::childrenOf(Window window) {
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return {};
  std::vector<Window> result(children, children + count);
  if (children) XFree(children);
  return result;
}

bool X11Desktop::hasWmState(Window window) {
  return readLongs(display_, window, atoms_.wmState, atoms_.wmState).has_value();
}

Window X11Desktop::clientOfRootChild(Window rootChild) {
  // A reparenting manager puts the client a level or two below its frame.
  std::vector<Window> level = {rootChild};
  for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
    std::vector<Window> next;
    for (Window window : level) {
      if (hasWmState(window)) return window;
      const std::vector<Window> children = childrenOf(window);
      next.insert(next.end(), children.begin(), children.end());
    }
    level = std::move(next);
  }
  return rootChild;
}

Window X11Desktop::topLevelOf(Window window) {
  while (window != 0 && window != root_) {
    if (hasWmState(window)) return window;
    const Window parent = parentOf(window);
    if (parent == 0) return 0;
    if (parent == root_) return clientOfRootChild(window);
    window = parent;
  }
  return 0;
}

std::vector<WindowHandle> X11Desktop::topLevelWindows() {
  if (hasWindowManager()) {
    auto clients = readLongs(display_, root_, atoms_.netClientListStacking, XA_WINDOW);
    if (!clients) clients = readLongs(display_, root_, atoms_.netClientList, XA_WINDOW);
    if (clients) return {clients->rbegin(), clients->rend()};  // the list is bottom first
  }
  // No manager (or one without the client lists): the mapped children of the root, topmost
  // first. Unmapped ones are helpers (a browser keeps several: a group leader, a clipboard
  // owner), input-only ones cannot show anything, and one-pixel ones are placeholders.
  std::vector<WindowHandle> result;
  const std::vector<Window> children = childrenOf(root_);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, *it, &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.c_class == InputOnly ||
        attributes.width <= 1 || attributes.height <= 1) {
      continue;
    }
    result.push_back(clientOfRootChild(*it));
  }
  return result;
}

std::vector<WindowHandle> X11Desktop::childWindows(WindowHandle parent) {
  if (parent == 0) return {};
  const std::vector<Window> children = childrenOf(asWindow(parent));
  return {children.begin(), children.end()};
}

bool X11Desktop::isWindow(WindowHandle window) {
  XWindowAttributes attributes;
  return window != 0 && XGetWindowAttributes(display_, asWindow(window), &attributes) != 0;
}

bool X11Desktop::isVisible(WindowHandle window) {
  XWindowAttributes attributes;
  if (window == 0 || !XGetWindowAttributes(display_, asWindow(window), &attributes)) return false;
  return attributes.map_state != IsUnmapped || isMinimised(window);
}

bool X11Desktop::isMinimised(WindowHandle window) {
  if (window == 0) return false;
  const auto states = readLongs(display_, asWindow(window), atoms_.netWmState, XA_ATOM);
  if (states &&
      std::find(states->begin(), states->end(), atoms_.netWmStateHidden) != states->end()) {
    return true;
  }
  const auto wmState = readLongs(display_, asWindow(window), atoms_.wmState, atoms_.wmState);
  return wmState && !wmState->empty() && static_cast<long>(wmState->front()) == ICONIC_STATE;
}

std::string X11Desktop::windowTitle(WindowHandle window) {
  if (window == 0) return {};
  Atom type = None;
  if (auto name = readText(display_, asWindow(window), atoms_.netWmName, type);
      name && type == atoms_.utf8String) {
    return *name;
  }
  auto name = readText(display_, asWindow(window), XA_WM_NAME, type);
  if (!name) return {};
  if (type == XA_STRING) return latin1ToUtf8(*name);
  if (type == atoms_.utf8String) return *name;
  // Compound text: let Xlib convert it.
  XTextProperty property{reinterpret_cast<unsigned char*>(name->data()), type, 8, name->size()};
  char** list = nullptr;
  int count = 0;
  std::string text;
  if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) >= Success && list) {
    for (int i = 0; i < count; ++i) text += list[i];
    XFreeStringList(list);
  }
  return text;
}

std::string X11Desktop::windowClass(WindowHandle window) {
  XClassHint hint{nullptr, nullptr};
  if (window == 0 || !XGetClassHint(display_, asWindow(window), &hint)) return {};
  std::string result = hint.res_class && *hint.res_class ? hint.res_class
                       : hint.res_name                   ? hint.res_name
                                                         : "";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return result;
}

bool X11Desktop::isDesktopFurniture(WindowHandle window) {
  if (window == 0) return false;
  const auto types = readLongs(display_, asWindow(window), atoms_.netWmWindowType, XA_ATOM);
  if (!types) return false;
  return std::any_of(types->begin(), types->end(), [this](unsigned long type) {
    return std::find(atoms_.furnitureTypes.begin(), atoms_.furnitureTypes.end(), type) !=
           atoms_.furnitureTypes.end();
  });
}

bool X11Desktop::isOwnProcessWindow(WindowHandle window) {
  if (window == 0) return false;
  const auto pid = readLongs(display_, asWindow(window), netWmPid_, XA_CARDINAL);
  if (!pid || pid->size() != 1 || pid->front() != static_cast<unsigned long>(getpid())) {
    return false;
  }
  // A process number means this process only for a client of this machine.
  Atom type = None;
  const auto machine = readText(display_, asWindow(window), XA_WM_CLIENT_MACHINE, type);
  return !machine || machine->empty() || *machine == hostName_;
}

PixelBounds X11Desktop::windowRect(WindowHandle handle) {
  const Window window = asWindow(handle);
  XWindowAttributes attributes;
  if (handle == 0 || !XGetWindowAttributes(display_, window, &attributes)) return {};
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child)) return {};
  const int border = attributes.border_width;
  PixelBounds rect{x - border, y - border, x + attributes.width + border,
                   y + attributes.height + border};
  const Window parent = parentOf(window);
  if (parent == 0 || parent == root_) return rect;
  // Framed by a window manager: the outer rectangle includes the frame.
  if (const auto extents = readLongs(display_, window, atoms_.netFrameExtents, XA_CARDINAL);
      extents && extents->size() == 4) {
    rect.left -= static_cast<int>((*extents)[0]);
    rect.right += static_cast<int>((*extents)[1]);
    rect.top -= static_cast<int>((*extents)[2]);
    rect.bottom += static_cast<int>((*extents)[3]);
    return rect;
  }
  // A manager that does not publish extents: the frame is the ancestor just below the root.
  Window frame = window;
  for (Window up = parent; up != 0 && up != root_; up = parentOf(up)) frame = up;
  XWindowAttributes frameAttributes;
  if (!XGetWindowAttributes(display_, frame, &frameAttributes)) return rect;
  const int frameBorder = frameAttributes.border_width;
  return {frameAttributes.x, frameAttributes.y,
          frameAttributes.x + frameAttributes.width + 2 * frameBorder,
          frameAttributes.y + frameAttributes.height + 2 * frameBorder};
}

WindowHandle X11Desktop::foregroundWindow() {
  if (hasWindowManager()) {
    // Window managers may leave a closed window named as the active one until another is
    // activated; a window that is gone is in the foreground of nothing.
    const auto active = readLongs(display_, root_, atoms_.netActiveWindow, XA_WINDOW);
    const WindowHandle window = active && !active->empty() ? active->front() : 0;
    return window != 0 && isWindow(window) ? window : 0;
  }
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None) return 0;
  // Focus "pointer root": keys go to whatever window the pointer is over.
  if (focus == PointerRoot) {
    const DesktopPoint cursor = cursorPosition();
    return windowFromPoint(cursor.x, cursor.y);
  }
  return topLevelOf(focus);
}

void X11Desktop::setForegroundWindow(WindowHandle handle) {
  const Window window = handle == 0 ? 0 : topLevelOf(asWindow(handle));
  // A window manager restores a minimised window it is asked to activate; bringing a window to
  // the front must leave a minimised one as the user left it, so that it stays out of play.
  if (window == 0 || isMinimised(window)) return;
  X11ErrorTrap trap(display_);
  if (hasWindowManager()) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms_.netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = SOURCE_PAGER;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(foregroundWindow());
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    XRaiseWindow(display_, window);
    // Refused (BadMatch) while the window is not viewable; the trap swallows that.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  }
  trap.errorCode();
}

WindowHandle X11Desktop::windowFromPoint(int x, int y) {
  const PixelSize screen = screenSize();
  if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return 0;
  const std::vector<Window> children = childrenOf(root_);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, *it, &a)) continue;
    if (a.map_state != IsViewable || a.c_class == InputOnly) continue;
    const int extent = 2 * a.border_width;
    if (x >= a.x && y >= a.y && x < a.x + a.width + extent && y < a.y + a.height + extent) {
      return clientOfRootChild(*it);
    }
  }
  return 0;
}

PixelSize X11Desktop::screenSize() {
  Window rootReturn = 0;
  int x = 0, y = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display_, root_, &rootReturn, &x, &y, &width, &height, &border, &depth)) {
    return {};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap X11Desktop::captureScreen(const Rect& inclusive) {
  return capture_->capture(inclusive);
}

DesktopPoint X11Desktop::cursorPosition() {
  Window rootReturn = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
  return {rootX, rootY};
}

void X11Desktop::moveMouseTo(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void X11Desktop::sendButton(MouseButton button, bool press) {
  XTestFakeButtonEvent(display_, physicalButton(button), press ? True : False, CurrentTime);
  XSync(display_, False);
}

void X11Desktop::pressButton(MouseButton button) {
  sendButton(button, true);
}

void X11Desktop::releaseButton(MouseButton button) {
  sendButton(button, false);
}

bool X11Desktop::isButtonDown(MouseButton button) {
  // The pointer's state names logical buttons; the pointer mapping says which logical button a
  // physical one produces.
  std::array<unsigned char, 32> map{};
  const int count = XGetPointerMapping(display_, map.data(), static_cast<int>(map.size()));
  const unsigned int physical = physicalButton(button);
  const unsigned int logical = static_cast<int>(physical) <= count ? map[physical - 1] : physical;
  if (logical < 1 || logical > 5) return false;
  Window rootReturn = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
  return (mask & (Button1Mask << (logical - 1))) != 0;
}

bool X11Desktop::buttonsSwapped() {
  std::array<unsigned char, 32> map{};
  const int count = XGetPointerMapping(display_, map.data(), static_cast<int>(map.size()));
  return count >= 3 && map[0] == 3;
}

void X11Desktop::sendZoomResetChord() {
  const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
  const KeyCode zero = XKeysymToKeycode(display_, XK_0);
  if (control == 0 || zero == 0) return;
  XTestFakeKeyEvent(display_, control, True, CurrentTime);
  XTestFakeKeyEvent(display_, zero, True, CurrentTime);
  XTestFakeKeyEvent(display_, zero, False, CurrentTime);
  XTestFakeKeyEvent(display_, control, False, CurrentTime);
  XSync(display_, False);
}

}  // namespace vantro
