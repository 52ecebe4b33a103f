/*
 * Builds a throwaway X desktop for tests. start creates a temporary directory, launches Xvfb and
 * connects to it, then optionally launches openbox; each step can fail with a reason in whyNot.
 * The session owns every child process, its own Xlib connection and its X11Desktop. The destructor
 * ends them in dependency order before deleting the directory, which also holds pages, browser
 * profiles and logs. waitUntil is the polling loop used here and by tests to wait for the server,
 * the window manager and windows.
 */
#include "support/x_session.h"

#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/x11/x11_desktop.h"

namespace vantro::integration {

// The condition is checked once even with a zero timeout, then again after each 20 ms sleep until
// the deadline passes.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::unique_ptr<XSession> XSession::start(const XSessionOptions& options, std::string& whyNot) {
  // new rather than make_unique, because the constructor is private.
  std::unique_ptr<XSession> session(new XSession());
  std::string pattern =
      (std::filesystem::temp_directory_path() / "vantro-xsession-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    whyNot = "cannot create a temporary directory";
    return nullptr;
  }
  session->tempDir_ = pattern;
  // Returning nullptr destroys the half-built session, whose destructor stops any started process
  // and removes the directory.
  if (!session->startServer(options, whyNot)) return nullptr;
  if (options.windowManager && !session->startWindowManager(whyNot)) return nullptr;
  return session;
}

bool XSession::startServer(const XSessionOptions& options, std::string& whyNot) {
  // The server picks a free display itself and writes its number to the pipe once it accepts
  // connections: no guessing, no race with other tests. It must not reset when its last client
  // leaves: it refuses connections while it does, and tests connect and leave in quick succession.
  int fds[2];
  // O_CLOEXEC keeps both ends out of every exec; only the copy made as descriptor 3 in the child
  // reaches Xvfb.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    whyNot = "cannot create a pipe";
    return false;
  }
  ChildProcess::Options server;
  server.arguments = {"Xvfb",
                      "-displayfd",
                      "3",
                      "-noreset",
                      "-screen",
                      "0",
                      std::to_string(options.width) + "x" + std::to_string(options.height) + "x24",
                      "-nolisten",
                      "tcp"};
  server.logPath = tempDir_ + "/xvfb.log";
  server.inheritedFd = fds[1];
  const bool started = server_.start(server, whyNot);
  // With the parent's write end closed, a dying Xvfb makes read return 0 and the loop end early
  // instead of waiting the full 15 s.
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    return false;
  }
  std::string number;
  pollfd poller{fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    if (poll(&poller, 1, 100) > 0) {
      char buffer[32];
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    whyNot = "Xvfb did not start (see " + server.logPath + ")";
    return false;
  }
  // For example "99\n" from the pipe gives ":99".
  displayName_ = ":" + number.substr(0, number.find('\n'));
  // A fresh server now and then refuses a connection; try again for a moment.
  waitUntil([&] { return (display_ = XOpenDisplay(displayName_.c_str())) != nullptr; },
            std::chrono::seconds(2));
  std::string error;
  desktop_ = X11Desktop::open(displayName_, error);
  // display_ stays null if no attempt succeeded within 2 s.
  if (!display_ || !desktop_) {
    whyNot = "cannot connect to the new Xvfb: " + error;
    return false;
  }
  return true;
}

bool XSession::startWindowManager(std::string& whyNot) {
  ChildProcess::Options wm;
  wm.arguments = {"openbox", "--sm-disable"};
  wm.environment = {{"DISPLAY", displayName_}};
  wm.logPath = tempDir_ + "/openbox.log";
  if (!windowManager_.start(wm, whyNot)) return false;
  // Up to 20 s, polling desktop_ until it reports a window manager.
  if (!waitUntil([&] { return desktop_->hasWindowManager(); }, std::chrono::seconds(20))) {
    whyNot = "openbox did not come up (see " + wm.logPath + ")";
    return false;
  }
  return true;
}

// Connections close first and the server stops last, since Xlib ends the process when its server
// vanishes under an open connection; browsers and openbox are clients of that server too.
XSession::~XSession() {
  desktop_.reset();
  if (display_) XCloseDisplay(display_);
  browsers_.clear();
  windowManager_.stop();
  server_.stop();
  if (!tempDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
  }
}

std::string XSession::writePage(const std::string& name, const std::string& html) {
  const std::string path = tempDir_ + "/" + name;
  std::ofstream(path) << html;
  return "file://" + path;
}

bool XSession::startChromium(const std::string& url, std::string& whyNot,
                             const ChromiumOptions& options) {
  // A counter gives each browser its own profile: chromium-profile-1, then -2, and so on.
  const std::string profile = tempDir_ + "/chromium-profile-" + std::to_string(++browserCount_);
  ChildProcess::Options browser;
  browser.arguments = {
      "chromium",
      "--no-sandbox",
      "--test-type",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-default-browser-check",
      "--password-store=basic",
      "--user-data-dir=" + profile,
      "--window-position=" + std::to_string(options.x) + "," + std::to_string(options.y),
      "--window-size=" + std::to_string(options.width) + "," + std::to_string(options.height),
      options.appMode ? "--app=" + url : url};
  browser.environment = {{"DISPLAY", displayName_}};
  browser.logPath = tempDir_ + "/chromium.log";
  ChildProcess process;
  if (!process.start(browser, whyNot)) return false;
  // Moving leaves process at -1, so its destructor at scope end does not stop the browser.
  browsers_.push_back(std::move(process));
  return true;
}

void XSession::stopChromium() {
  // Destroying each ChildProcess stops its process group.
  browsers_.clear();
}

WindowHandle XSession::waitForWindow(const std::string& titlePart,
                                     std::chrono::milliseconds timeout) {
  WindowHandle found = 0;
  waitUntil(
      [&] {
        // The first match in the order topLevelWindows returns wins; found stays 0 on timeout.
        for (WindowHandle window : desktop_->topLevelWindows()) {
          if (desktop_->isVisible(window) &&
              desktop_->windowTitle(window).find(titlePart) != std::string::npos) {
            found = window;
            return true;
          }
        }
        return false;
      },
      timeout);
  return found;
}

void XSession::sendKeyChord(const std::vector<unsigned long>& keysyms) {
  std::vector<KeyCode> codes;
  for (unsigned long keysym : keysyms) codes.push_back(XKeysymToKeycode(display_, keysym));
  // For {XK_Control_L, XK_equal}: Control down, equal down, then equal up, Control up.
  for (KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
    XTestFakeKeyEvent(display_, *it, False, CurrentTime);
  }
  // Flushes the fake events and waits until the server has processed them.
  XSync(display_, False);
}

}  // namespace vantro::integration
