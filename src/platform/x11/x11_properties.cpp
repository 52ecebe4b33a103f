#include "platform/x11/x11_properties.h"

#include <X11/Xatom.h>

#include <array>
#include <cstdint>

namespace vantro {
namespace {

// Owns what XGetWindowProperty hands back.
struct PropertyData {
  unsigned char* bytes = nullptr;
  ~PropertyData() {
    if (bytes) XFree(bytes);
  }
};

}  // namespace

X11Atoms::X11Atoms(Display* display) {
  std::array<const char*, 22> names = {"_NET_SUPPORTING_WM_CHECK",
                                       "_NET_CLIENT_LIST",
                                       "_NET_CLIENT_LIST_STACKING",
                                       "_NET_ACTIVE_WINDOW",
                                       "_NET_FRAME_EXTENTS",
                                       "_NET_WM_NAME",
                                       "_NET_WM_STATE",
                                       "_NET_WM_STATE_HIDDEN",
                                       "_NET_WM_WINDOW_TYPE",
                                       "UTF8_STRING",
                                       "WM_STATE",
                                       "_NET_WM_WINDOW_TYPE_DOCK",
                                       "_NET_WM_WINDOW_TYPE_DESKTOP",
                                       "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                       "_NET_WM_WINDOW_TYPE_MENU",
                                       "_NET_WM_WINDOW_TYPE_SPLASH",
                                       "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                                       "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                                       "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                       "_NET_WM_WINDOW_TYPE_TOOLTIP",
                                       "_NET_WM_WINDOW_TYPE_COMBO",
                                       "_NET_WM_WINDOW_TYPE_DND"};
  std::array<Atom, names.size()> atoms{};
  XInternAtoms(display, const_cast<char**>(names.data()), static_cast<int>(names.size()), False,
               atoms.data());
  netSupportingWmCheck = atoms[0];
  netClientList = atoms[1];
  netClientListStacking = atoms[2];
  netActiveWindow = atoms[3];
  netFrameExtents = atoms[4];
  netWmName = atoms[5];
  netWmState = atoms[6];
  netWmStateHidden = atoms[7];
  netWmWindowType = atoms[8];
  utf8String = atoms[9];
  wmState = atoms[10];
  furnitureTypes.assign(atoms.begin() + 11, atoms.end());
}

std::optional<std::vector<unsigned long>> readLongs(Display* display, Window window, Atom property,
                                                    Atom type) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0, remaining = 0;
  PropertyData data;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType,
                         &actualFormat, &count, &remaining, &data.bytes) != Success ||
      actualType != type || actualFormat != 32) {
    return std::nullopt;
  }
  // Xlib hands 32-bit items back as longs, whatever the width of long.
  const auto* items = reinterpret_cast<const unsigned long*>(data.bytes);
  return std::vector<unsigned long>(items, items + count);
}

std::optional<std::string> readText(Display* display, Window window, Atom property, Atom& type) {
  int format = 0;
  unsigned long count = 0, remaining = 0;
  PropertyData data;
  type = None;
  if (XGetWindowProperty(display, window, property, 0, 65536, False, AnyPropertyType, &type,
                         &format, &count, &remaining, &data.bytes) != Success ||
      type == None || format != 8) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(data.bytes), count);
}

std::string latin1ToUtf8(const std::string& latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      utf8.push_back(c);
    } else {
      utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return utf8;
}

}  // namespace vantro
