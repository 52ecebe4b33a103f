#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace vantro {

// The atoms the desktop layer asks about, interned once per connection.
struct X11Atoms {
  explicit X11Atoms(Display* display);

  Atom netSupportingWmCheck, netClientList, netClientListStacking, netActiveWindow, netFrameExtents,
      netWmName, netWmState, netWmStateHidden, netWmWindowType, utf8String, wmState;
  // Window types that mark desktop furniture rather than application windows: docks, desktops,
  // toolbars, menus (also drop-down and pop-up ones), splash screens, notifications, tooltips,
  // combo-box lists and drag-and-drop icons.
  std::vector<Atom> furnitureTypes;
};

// A property of 32-bit items (windows, atoms, cardinals) of the given type; nullopt when the
// window or the property is missing or has another type or format.
std::optional<std::vector<unsigned long>> readLongs(Display* display, Window window, Atom property,
                                                    Atom type);
// A text property as raw bytes; the type it had goes to `type`. nullopt when missing.
std::optional<std::string> readText(Display* display, Window window, Atom property, Atom& type);
// ISO 8859-1 bytes (the encoding of STRING properties) as UTF-8.
std::string latin1ToUtf8(const std::string& latin1);

}  // namespace vantro
