#include "platform/x11/x11_error_trap.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vantro {
namespace {

// The handler is process-wide by Xlib's design, so its bookkeeping has to be as well.
struct ErrorRecord {
  Display* display;
  unsigned long serial;
  int code;
};

std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<Display*>& watchedDisplays() {
  static std::vector<Display*> displays;
  return displays;
}
std::vector<ErrorRecord>& recentErrors() {
  static std::vector<ErrorRecord> errors;
  return errors;
}
XErrorHandler& previousHandler() {
  static XErrorHandler handler = nullptr;
  return handler;
}

int noteError(Display* display, XErrorEvent* event) {
  XErrorHandler previous = nullptr;
  {
    std::lock_guard lock(registryMutex());
    auto& displays = watchedDisplays();
    if (std::find(displays.begin(), displays.end(), display) != displays.end()) {
      auto& errors = recentErrors();
      if (errors.size() > 64) errors.erase(errors.begin());
      errors.push_back({display, event->serial, event->error_code});
      return 0;
    }
    previous = previousHandler();
  }
  return previous ? previous(display, event) : 0;
}

}  // namespace

namespace x11_errors {

void watch(Display* display) {
  std::lock_guard lock(registryMutex());
  auto& displays = watchedDisplays();
  if (displays.empty()) {
    XErrorHandler old = XSetErrorHandler(noteError);
    if (old != noteError) previousHandler() = old;
  }
  displays.push_back(display);
}

void unwatch(Display* display) {
  std::lock_guard lock(registryMutex());
  auto& displays = watchedDisplays();
  displays.erase(std::remove(displays.begin(), displays.end(), display), displays.end());
  auto& errors = recentErrors();
  errors.erase(std::remove_if(errors.begin(), errors.end(),
                              [display](const ErrorRecord& e) { return e.display == display; }),
               errors.end());
}

}  // namespace x11_errors

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display), firstSerial_(NextRequest(display)) {}

X11ErrorTrap::~X11ErrorTrap() = default;

int X11ErrorTrap::errorCode() {
  XSync(display_, False);
  std::lock_guard lock(registryMutex());
  for (const ErrorRecord& e : recentErrors()) {
    if (e.display == display_ && e.serial >= firstSerial_) return e.code;
  }
  return 0;
}

}  // namespace vantro
