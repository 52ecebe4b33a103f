#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/common/geometry.h"
#include "platform/wayland/pointer_move.h"

using GDBusConnection = struct _GDBusConnection;
using GMainContext = struct _GMainContext;

namespace vantro {

// How far the user's consent has come.
enum class PortalStage {
  Connecting,      // reaching the portal on the session bus
  AskingScreen,    // the screen-sharing dialog is open
  AskingPointer,   // the remote-interaction dialog is open
  Ready,           // the screen is shared and the pointer may be moved
  PointerRefused,  // the screen is shared, the pointer is not ours (hints only)
  Failed,          // no screen: refused, no portal, or the sharing ended
};

// What the handshake reports, from its own thread.
struct PortalCallbacks {
  // The screen is shared: a PipeWire connection (the receiver owns the descriptor), the node of
  // the monitor's stream and the monitor's size as the portal reports it.
  std::function<void(int pipewireFd, std::uint32_t node, PixelSize size)> screenShared;
  // A new token that lets the next start share the same screen without asking.
  std::function<void(const std::string& token)> restoreToken;
  std::function<void(PortalStage stage, const std::string& detail)> stageChanged;
};

// The desktop portal's ScreenCast and RemoteDesktop sessions of one run. The screen is shared
// through a ScreenCast session whose choice the portal remembers (a restore token); the pointer
// through a RemoteDesktop session, which the portal asks the user for at every start. The
// handshake runs on a thread of its own, so the dialogs never block the caller; the pointer
// calls may come from any thread once the stage is Ready.
class PortalSession {
 public:
  PortalSession(std::string restoreToken, PortalCallbacks callbacks);
  ~PortalSession();
  PortalSession(const PortalSession&) = delete;
  PortalSession& operator=(const PortalSession&) = delete;

  // Puts the pointer on a pixel of the pictures of a monitor `frame` pixels large (see
  // pointerMove). False when the pointer is not granted or the portal refused a call.
  bool movePointer(DesktopPoint pixel, PixelSize frame);
  // A Linux input button code (BTN_LEFT 0x110, BTN_RIGHT 0x111, BTN_MIDDLE 0x112).
  bool setButton(int code, bool pressed);
  // Asks the portal, on the handshake's thread, for a fresh PipeWire connection to the shared
  // screen's stream; it comes through `screenShared` again, or the stage turns Failed. Does
  // nothing before the screen is shared.
  void reopenStream();

 private:
  void run();
  bool shareScreen();
  bool openStream();
  void grantPointer();
  void report(PortalStage stage, const std::string& detail);

  std::string restoreToken_;
  PortalCallbacks callbacks_;
  std::atomic<bool> stopping_{false};
  GDBusConnection* connection_ = nullptr;
  GMainContext* context_ = nullptr;
  std::string screenSession_;
  std::uint32_t screenNode_ = 0;
  bool screenEnded_ = false;  // the portal closed the screen's session (handshake thread only)
  PixelSize screenSize_;
  std::mutex pointerMutex_;
  std::string pointerSession_;  // empty until the pointer is granted
  std::uint32_t pointerNode_ = 0;
  PixelSize pointerSize_;
  std::thread worker_;
};

}  // namespace vantro
