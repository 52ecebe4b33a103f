#pragma once

#include <X11/Xlib.h>

namespace vantro {

// Xlib reports protocol errors through one process-wide handler whose default ends the process.
// Windows come and go while we list and query them (BadWindow), and a capture or shared-memory
// attach can be refused (BadMatch, BadAccess), so errors on a watched connection are only noted;
// connections not watched (e.g. the toolkit's own) keep the handler they had.
namespace x11_errors {

// Starts watching a connection; installs the handler on first use.
void watch(Display* display);
void unwatch(Display* display);

}  // namespace x11_errors

// Notes whether a protocol error arrived on the connection while it lived. Synchronises with the
// server before looking, so errors of requests made in its scope are seen.
class X11ErrorTrap {
 public:
  explicit X11ErrorTrap(Display* display);
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
  ~X11ErrorTrap();

  // The error code of the first error since the trap was set, 0 when none (calls XSync).
  int errorCode();

 private:
  Display* display_;
  unsigned long firstSerial_;
};

}  // namespace vantro
