/*
 * Implements the Desktop interface on Windows by passing each query to a user32 call. Window
 * handles convert to and from the integer WindowHandle through uintptr_t, and a handle of 0 gets
 * an empty, zero or false answer before any call is made. Window lists are filled by a callback
 * that receives the caller's vector address as its LPARAM. Pointer, button and key events each go
 * out as one SendInput event, built by the win32_input helpers; captures and the virtual-screen
 * bounds come from the screen-capture helpers.
 */
#include "platform/win32/win32_desktop.h"

#include <cstdint>

#include "core/common/wide_text.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_screen_capture.h"

namespace vantro {
namespace {

constexpr WORD VK_ZOOM_RESET_DIGIT = 0x30;  // the "0" key

// Callback shared by EnumWindows and EnumChildWindows: `list` carries the address of the caller's
// vector, and returning TRUE keeps the enumeration going until every window has been collected.
BOOL CALLBACK collectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(Win32Desktop::handleOf(window));
  return TRUE;
}

// Each event is sent in its own SendInput call, and the count of inserted events it returns is not
// checked.
void sendOne(INPUT input) {
  ::SendInput(1, &input, sizeof input);
}

}  // namespace

// The HWND passes through uintptr_t so a pointer-sized value fits the integer handle and windowOf
// gets the same HWND back; a null HWND becomes 0.
WindowHandle Win32Desktop::handleOf(HWND window) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}

HWND Win32Desktop::windowOf(WindowHandle handle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

std::vector<WindowHandle> Win32Desktop::topLevelWindows() {
  std::vector<WindowHandle> windows;
  ::EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<WindowHandle> Win32Desktop::childWindows(WindowHandle parent) {
  std::vector<WindowHandle> windows;
  // Handle 0 stands for no window, so no children are listed for it.
  if (parent == 0) return windows;
  ::EnumChildWindows(windowOf(parent), collectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool Win32Desktop::isWindow(WindowHandle window) {
  return window != 0 && ::IsWindow(windowOf(window)) != 0;
}

bool Win32Desktop::isVisible(WindowHandle window) {
  return window != 0 && ::IsWindowVisible(windowOf(window)) != 0;
}

bool Win32Desktop::isMinimised(WindowHandle window) {
  return window != 0 && ::IsIconic(windowOf(window)) != 0;
}

std::string Win32Desktop::windowTitle(WindowHandle window) {
  if (window == 0) return std::string();
  const int length = ::GetWindowTextLengthW(windowOf(window));
  if (length <= 0) return std::string();
  // The length is only an upper bound, and the extra slot holds the terminating NUL that
  // GetWindowTextW writes.
  std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = ::GetWindowTextW(windowOf(window), title.data(), length + 1);
  // The string is trimmed to what was actually copied, which may be shorter if the title changed
  // after the length was read, and is emptied when the copy failed.
  title.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return utf8FromWide(title);
}

std::string Win32Desktop::windowClass(WindowHandle window) {
  if (window == 0) return std::string();
  wchar_t name[257] = {};  // class names have at most 256 characters
  // The result counts the copied characters without the NUL; 0 means failure and gives an empty
  // name.
  const int got = ::GetClassNameW(windowOf(window), name, 257);
  return got > 0 ? utf8FromWide(std::wstring_view(name, static_cast<std::size_t>(got)))
                 : std::string();
}

bool Win32Desktop::isDesktopFurniture(WindowHandle) {
  return false;
}

bool Win32Desktop::isOwnProcessWindow(WindowHandle window) {
  DWORD process = 0;
  // GetWindowThreadProcessId returns 0 for a window that no longer exists, so a stale handle is
  // never reported as this process's window.
  return window != 0 && ::GetWindowThreadProcessId(windowOf(window), &process) != 0 &&
         process == ::GetCurrentProcessId();
}

PixelBounds Win32Desktop::windowRect(WindowHandle window) {
  RECT r{};
  // Handle 0 and a failed GetWindowRect both give empty bounds.
  if (window == 0 || !::GetWindowRect(windowOf(window), &r)) return PixelBounds{};
  return PixelBounds{r.left, r.top, r.right, r.bottom};
}

WindowHandle Win32Desktop::foregroundWindow() {
  return handleOf(::GetForegroundWindow());
}

void Win32Desktop::setForegroundWindow(WindowHandle window) {
  // Never restore a window the user minimised, whatever the system does on activation.
  if (!isWindow(window) || ::IsIconic(windowOf(window))) return;
  ::SetForegroundWindow(windowOf(window));
  ::BringWindowToTop(windowOf(window));
}

WindowHandle Win32Desktop::windowFromPoint(int x, int y) {
  const HWND window = ::WindowFromPoint(POINT{x, y});
  if (window == nullptr) return 0;
  // GA_ROOT climbs from a child control to the top-level window that holds it; if it finds none,
  // the window itself is used.
  const HWND root = ::GetAncestor(window, GA_ROOT);
  const HWND topLevel = root != nullptr ? root : window;
  // Where no window is, Windows names the desktop window itself, which is no top-level window.
  return topLevel == ::GetDesktopWindow() ? 0 : handleOf(topLevel);
}

PixelSize Win32Desktop::screenSize() {
  // Covers the primary monitor only, while captureScreen and moveMouseTo span every monitor.
  return PixelSize{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

Bitmap Win32Desktop::captureScreen(const Rect& inclusive) {
  return captureScreenRect(inclusive);
}

DesktopPoint Win32Desktop::cursorPosition() {
  POINT p{};
  if (!::GetCursorPos(&p)) return DesktopPoint{};
  return DesktopPoint{p.x, p.y};
}

void Win32Desktop::moveMouseTo(int x, int y) {
  // The game may be on any monitor.
  sendOne(absoluteMoveInputOnVirtualScreen(x, y, virtualScreenBounds()));
}

void Win32Desktop::pressButton(MouseButton button) {
  sendOne(buttonInput(button, true));
}

void Win32Desktop::releaseButton(MouseButton button) {
  sendOne(buttonInput(button, false));
}

bool Win32Desktop::isButtonDown(MouseButton button) {
  // The SHORT result is cast to unsigned before masking; its most significant bit is set while the
  // button is down.
  return (static_cast<unsigned short>(::GetAsyncKeyState(buttonVirtualKey(button))) & 0x8000u) != 0;
}

bool Win32Desktop::buttonsSwapped() {
  return ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

void Win32Desktop::sendZoomResetChord() {
  // Ctrl goes down first and up last, so the digit's press and release fall inside the held Ctrl;
  // any other order sends a plain "0".
  sendOne(keyInput(VK_CONTROL, false));
  sendOne(keyInput(VK_ZOOM_RESET_DIGIT, false));
  sendOne(keyInput(VK_ZOOM_RESET_DIGIT, true));
  sendOne(keyInput(VK_CONTROL, true));
}

}  // namespace vantro
