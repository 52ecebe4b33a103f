#pragma once

// A private X desktop for an integration test: an Xvfb server on a display of its own (chosen by
// the server, so tests running side by side never collide), optionally the openbox window manager,
// and Chromium windows showing local pages. Everything is torn down (process groups killed, the
// temporary directory removed) when the session is destroyed, also after a failed assertion.
//
//   class MyTest : public ::testing::Test {
//    protected:
//     void SetUp() override {
//       std::string whyNot;
//       session_ = XSession::start({.windowManager = true}, whyNot);
//       if (!session_) GTEST_SKIP() << whyNot;            // Xvfb or openbox missing
//       const std::string url = session_->writePage("game.html", "<html>...</html>");
//       if (!session_->startChromium(url, whyNot)) GTEST_SKIP() << whyNot;
//       browser_ = session_->waitForWindow("Page Title");
//       ASSERT_NE(browser_, 0u);
//     }
//     std::unique_ptr<XSession> session_;   // declared first: destroyed last
//     WindowHandle browser_ = 0;
//   };
//
// Open further connections (X11Desktop::open(session_->displayName(), ...)) as members declared
// after the session, so they close before the server goes away: Xlib ends the process when its
// server vanishes under an open connection.

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/platform/desktop.h"
#include "support/child_process.h"

namespace vantro {
class X11Desktop;
}

namespace vantro::integration {

struct XSessionOptions {
  bool windowManager = false;  // start openbox
  int width = 1600;
  int height = 1000;
};

struct ChromiumOptions {
  int x = 100;  // the page's window position and size (the client area without a frame)
  int y = 50;
  int width = 1200;
  int height = 900;
  bool appMode = true;  // --app: no tabs or address bar; the page starts at the window's corner
};

class XSession {
 public:
  // Starts the server (and the window manager); nullptr with the reason when it cannot, e.g.
  // because a program is not installed.
  static std::unique_ptr<XSession> start(const XSessionOptions& options, std::string& whyNot);
  ~XSession();

  const std::string& displayName() const { return displayName_; }  // ":N"
  // The session's own connection, for driving things the layer under test does not offer
  // (keys, extra windows).
  Display* display() const { return display_; }
  // The session's own view of the desktop, for waiting on windows.
  X11Desktop& desktop() { return *desktop_; }
  const std::string& tempDir() const { return tempDir_; }

  // Writes a file into the session's temporary directory; returns its file:// URL.
  std::string writePage(const std::string& name, const std::string& html);
  // Starts Chromium on the URL (with a fresh profile); false with the reason when not installed.
  bool startChromium(const std::string& url, std::string& whyNot,
                     const ChromiumOptions& options = {});
  // Ends every Chromium started so far and waits until their windows are gone.
  void stopChromium();
  // The first visible top-level window whose title contains the text, 0 after the timeout.
  WindowHandle waitForWindow(const std::string& titlePart,
                             std::chrono::milliseconds timeout = std::chrono::seconds(20));
  // Presses the keys in order and releases them in reverse order (XTest), e.g.
  // {XK_Control_L, XK_equal}.
  void sendKeyChord(const std::vector<unsigned long>& keysyms);

 private:
  XSession() = default;
  bool startServer(const XSessionOptions& options, std::string& whyNot);
  bool startWindowManager(std::string& whyNot);

  std::string tempDir_;
  std::string displayName_;
  ChildProcess server_;
  ChildProcess windowManager_;
  std::vector<ChildProcess> browsers_;
  int browserCount_ = 0;
  Display* display_ = nullptr;
  std::unique_ptr<X11Desktop> desktop_;
};

// Polls the condition every 20 ms until it holds or the timeout passes; returns its last value.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

}  // namespace vantro::integration
