/*
 * Builds the INPUT records that Win32Desktop hands to SendInput: absolute pointer moves scaled to
 * 0..65535, button down and up flags, key presses, and the virtual key used to poll each button.
 */
#include "platform/win32/win32_input.h"

namespace vantro {

LONG normalisedCoordinate(int pixel, int extent) {
  const int last = extent - 1;
  if (last <= 0) return 0;
  // For example, with extent 1920 the last pixel is 1919; pixel 1919 maps to 65535, and pixel 960
  // maps to 34.1506 × 960 = 32784.6, which truncates to 32784.
  return static_cast<LONG>((65535.0 / last) * pixel);
}

INPUT absoluteMoveInput(int x, int y, int screenWidth, int screenHeight) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalisedCoordinate(x, screenWidth);
  input.mi.dy = normalisedCoordinate(y, screenHeight);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

INPUT absoluteMoveInputOnVirtualScreen(int x, int y, const PixelBounds& screen) {
  // Coordinates are shifted to the virtual screen's origin; with a monitor to the left and bounds
  // starting at -1280, desktop x 0 becomes 1280.
  INPUT input = absoluteMoveInput(x - screen.left, y - screen.top, screen.width(), screen.height());
  // With this flag, 0..65535 spans the whole virtual desktop instead of the primary monitor.
  input.mi.dwFlags |= MOUSEEVENTF_VIRTUALDESK;
  return input;
}

INPUT buttonInput(MouseButton button, bool press) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  switch (button) {
    case MouseButton::Left:
      input.mi.dwFlags = press ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
      break;
    case MouseButton::Right:
      input.mi.dwFlags = press ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
      break;
    case MouseButton::Middle:
      input.mi.dwFlags = press ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
      break;
  }
  return input;
}

INPUT keyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  // A dwFlags value of 0 means the key goes down.
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

int buttonVirtualKey(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return VK_LBUTTON;
    case MouseButton::Right:
      return VK_RBUTTON;
    case MouseButton::Middle:
      return VK_MBUTTON;
  }
  // Reached only for a value outside the three enumerators, which is treated as the left button.
  return VK_LBUTTON;
}

}  // namespace vantro
