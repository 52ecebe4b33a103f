/*
 * Gives window positions in screen pixels for the core's placement rules. monitorWorkAreas
 * collects each monitor's work area through EnumDisplayMonitors, and restoredWindowBounds reads
 * the current rectangle or the restored one. keepWindowOnMonitors passes the window's rectangle
 * and those areas to keepOnVisibleMonitor, and moves the window only when the result differs.
 */
#include "ui/win32/window_placement.h"

#include "core/app/view/window_place.h"

namespace vantro {

namespace {

PixelBounds boundsOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<PixelBounds>*>(areas)->push_back(boundsOf(info.rcWork));
  }
  // Returning TRUE continues the enumeration; a monitor whose information cannot be read is
  // skipped.
  return TRUE;
}

}  // namespace

std::vector<PixelBounds> monitorWorkAreas() {
  std::vector<PixelBounds> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &addWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

PixelBounds restoredWindowBounds(HWND window) {
  if (!::IsIconic(window)) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    return boundsOf(outer);
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(window, &placement);
  // The restored place counts from the usable area's corner of its monitor, not the screen's.
  RECT normal = placement.rcNormalPosition;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // Example: a task bar 40 pixels wide on the left makes rcWork.left minus rcMonitor.left equal
  // 40, so the rectangle moves 40 pixels right into screen coordinates.
  if (::GetMonitorInfoW(::MonitorFromRect(&normal, MONITOR_DEFAULTTONEAREST), &info)) {
    ::OffsetRect(&normal, info.rcWork.left - info.rcMonitor.left,
                 info.rcWork.top - info.rcMonitor.top);
  }
  return boundsOf(normal);
}

void moveWindowTo(HWND window, DesktopPoint corner) {
  ::SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void keepWindowOnMonitors(HWND window) {
  if (::IsIconic(window)) return;  // placed when it comes back
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const std::vector<PixelBounds> monitors = monitorWorkAreas();
  const PixelBounds placed = keepOnVisibleMonitor(boundsOf(outer), monitors);
  // Only the corner is passed on, so the window keeps its size.
  if (placed != boundsOf(outer)) moveWindowTo(window, {placed.left, placed.top});
}

}  // namespace vantro
