/*
 * Drives the desktop portal over D-Bus on a worker thread with its own GLib main context. A
 * ScreenCast session is created, given one monitor and started, and its PipeWire descriptor goes
 * to the screenShared callback; a RemoteDesktop session is then asked for the pointer. Dialog
 * answers arrive as Request Response signals, which Requester waits for by iterating that context.
 * After the handshake the worker keeps iterating until the destructor sets stopping_, serving
 * reopenStream's idle sources and the screen session's Closed signal. Pointer calls from other
 * threads use the RemoteDesktop session under pointerMutex_, which the worker clears when it
 * closes the sessions.
 */
#include "platform/wayland/portal_session.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>

#include <memory>
#include <utility>

namespace vantro {

namespace {

constexpr const char* PORTAL_NAME = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* SCREEN_CAST = "org.freedesktop.portal.ScreenCast";
constexpr const char* REMOTE_DESKTOP = "org.freedesktop.portal.RemoteDesktop";
constexpr std::uint32_t SOURCE_MONITOR = 1;
constexpr std::uint32_t CURSOR_HIDDEN = 1;  // the pointer is not painted into the frames
constexpr std::uint32_t DEVICE_POINTER = 2;
constexpr std::uint32_t PERSIST_UNTIL_REVOKED = 2;
// A plain method call answers at once; the dialogs answer through a Request's signal.
constexpr int CALL_TIMEOUT_MS = 10000;
// Pointer calls block their caller while holding pointerMutex_, so they give up sooner than the
// handshake's calls.
constexpr int POINTER_CALL_TIMEOUT_MS = 2000;

// Deleter for Variant: it owns one reference and drops it with g_variant_unref when it goes out of
// scope.
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// Returns the GError's message and frees it, leaving the pointer null. A null error, as when a
// call failed without reporting one, yields "unknown error".
std::string takeError(GError*& error) {
  std::string text = error != nullptr ? error->message : "unknown error";
  if (error != nullptr) g_clear_error(&error);
  return text;
}

// The portal's object path of a request is built from our bus name: ":1.42" -> "1_42".
std::string senderPart(GDBusConnection* connection) {
  std::string name = g_dbus_connection_get_unique_name(connection);
  if (!name.empty() && name[0] == ':') name.erase(0, 1);
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  return name;
}

// The answer to a request that may open a dialog.
struct Answer {
  // Set only by onResponse. It stays false when the call failed or stopping_ ended the wait, and
  // code then keeps its default of 2.
  bool arrived = false;
  std::uint32_t code = 2;  // 0 granted, 1 cancelled by the user, 2 other
  Variant results;
};

// Runs on the worker's context while Requester::ask iterates it. The '@' format hands back a new
// reference to the results, which Variant then owns.
void onResponse(GDBusConnection*, const char*, const char*, const char*, const char*,
                GVariant* parameters, gpointer data) {
  auto* answer = static_cast<Answer*>(data);
  GVariant* results = nullptr;
  g_variant_get(parameters, "(u@a{sv})", &answer->code, &results);
  answer->results.reset(results);
  answer->arrived = true;
}

// data is the std::function that run keeps alive on its stack for as long as this subscription
// lasts.
void onSessionClosed(GDBusConnection*, const char*, const char*, const char*, const char*,
                     GVariant*, gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
}

// Every request carries a token of its own, so that its answer can be told from the others.
std::string nextToken() {
  // A process-wide counter, so no two requests of this process share a token, even across
  // PortalSession objects.
  static std::atomic<int> counter{0};
  return "vantro" + std::to_string(++counter);
}

// Returns a copy of a string entry of an a{sv} dictionary. It returns an empty string when the
// dictionary is null, the key is absent or the value is not a string.
std::string lookupString(GVariant* dictionary, const char* key) {
  const char* value = nullptr;
  if (dictionary != nullptr && g_variant_lookup(dictionary, key, "&s", &value)) return value;
  return {};
}

// The first stream of a Start answer: its node and the monitor's size.
bool firstStream(GVariant* results, std::uint32_t& node, PixelSize& size) {
  // Null results, or a missing or wrongly typed streams entry, mean there is no stream.
  GVariant* streams = results != nullptr
                          ? g_variant_lookup_value(results, "streams", G_VARIANT_TYPE("a(ua{sv})"))
                          : nullptr;
  if (streams == nullptr) return false;
  const Variant owned(streams);
  if (g_variant_n_children(streams) == 0) return false;
  GVariant* properties = nullptr;
  g_variant_get_child(streams, 0, "(u@a{sv})", &node, &properties);
  const Variant ownedProperties(properties);
  int width = 0;
  int height = 0;
  // A stream without a size entry still counts, and size is then left as the caller had it.
  if (g_variant_lookup(properties, "size", "(ii)", &width, &height)) size = {width, height};
  return true;
}

// Wraps the request-and-response pattern on a borrowed connection and context. stopping_ is held
// by reference, so the destructor on another thread can cut a wait short.
class Requester {
 public:
  Requester(GDBusConnection* connection, GMainContext* context, const std::atomic<bool>& stopping)
      : connection_(connection), context_(context), stopping_(stopping) {}

  // Calls a portal method whose last argument is an options dictionary, and waits for its
  // Response (the user's answer, when it opens a dialog). `arguments` come before the options.
  Answer ask(const char* interface, const char* method, GVariantBuilder* options,
             const std::string& session, const char* trailing, std::string& error) {
    // handle_token fixes the Request object's path in advance. That lets the Response be
    // subscribed to before the call, so an answer sent before the call returns cannot be missed.
    const std::string token = nextToken();
    g_variant_builder_add(options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    const std::string path =
        "/org/freedesktop/portal/desktop/request/" + senderPart(connection_) + "/" + token;
    Answer answer;
    // &answer points into this frame. The unsubscribe below comes before the return, so onResponse
    // never writes to it afterwards.
    const guint subscription = g_dbus_connection_signal_subscribe(
        connection_, PORTAL_NAME, "org.freedesktop.portal.Request", "Response", path.c_str(),
        nullptr, G_DBUS_SIGNAL_FLAGS_NO_MATCH_RULE, onResponse, &answer, nullptr);
    GVariant* parameters = nullptr;
    // There are three argument shapes: options alone (CreateSession), session then options, or
    // session, a string and options (Start passes an empty string). g_variant_new consumes the
    // builder.
    if (session.empty()) {
      parameters = g_variant_new("(a{sv})", options);
    } else if (trailing != nullptr) {
      parameters = g_variant_new("(osa{sv})", session.c_str(), trailing, options);
    } else {
      parameters = g_variant_new("(oa{sv})", session.c_str(), options);
    }
    GError* failure = nullptr;
    // The synchronous reply only carries the Request's path; the real answer comes later through
    // the signal.
    GVariant* reply = g_dbus_connection_call_sync(
        connection_, PORTAL_NAME, PORTAL_PATH, interface, method, parameters, G_VARIANT_TYPE("(o)"),
        G_DBUS_CALL_FLAGS_NONE, CALL_TIMEOUT_MS, nullptr, &failure);
    if (reply == nullptr) {
      error = std::string(method) + ": " + takeError(failure);
    } else {
      g_variant_unref(reply);
      while (!answer.arrived && !stopping_) g_main_context_iteration(context_, TRUE);
    }
    g_dbus_connection_signal_unsubscribe(connection_, subscription);
    return answer;
  }

  // CreateSession of either interface: the new session's object path, empty on failure.
  std::string createSession(const char* interface, std::string& error) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    const std::string token = nextToken();
    // session_handle_token is a token separate from the handle_token that ask adds for the request
    // itself.
    g_variant_builder_add(&options, "{sv}", "session_handle_token",
                          g_variant_new_string(token.c_str()));
    const Answer answer = ask(interface, "CreateSession", &options, {}, nullptr, error);
    // A Response with a nonzero code leaves error empty, so a generic message is filled in.
    if (!answer.arrived || answer.code != 0) {
      if (error.empty()) error = "the portal refused a session";
      return {};
    }
    // Can still be empty if the results lack session_handle; callers treat an empty path as
    // failure.
    return lookupString(answer.results.get(), "session_handle");
  }

  // Asks for one monitor on a session; with `persist`, the choice is to be remembered.
  Answer selectMonitor(const std::string& session, bool persist, const std::string& restoreToken,
                       std::string& error) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "types", g_variant_new_uint32(SOURCE_MONITOR));
    // Asks for exactly one monitor, with the pointer left out of the frames.
    g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
    g_variant_builder_add(&options, "{sv}", "cursor_mode", g_variant_new_uint32(CURSOR_HIDDEN));
    if (persist) {
      // A token given without asking to persist is dropped from the portal's store.
      g_variant_builder_add(&options, "{sv}", "persist_mode",
                            g_variant_new_uint32(PERSIST_UNTIL_REVOKED));
      // Without a stored token the dialog asks afresh; with one, the portal can reuse the earlier
      // choice.
      if (!restoreToken.empty()) {
        g_variant_builder_add(&options, "{sv}", "restore_token",
                              g_variant_new_string(restoreToken.c_str()));
      }
    }
    return ask(SCREEN_CAST, "SelectSources", &options, session, nullptr, error);
  }

  // Start passes the session, an empty string and no options. Its results carry the streams and,
  // for RemoteDesktop, the granted devices.
  Answer start(const char* interface, const std::string& session, std::string& error) {
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    return ask(interface, "Start", &options, session, "", error);
  }

 private:
  GDBusConnection* connection_;
  GMainContext* context_;
  const std::atomic<bool>& stopping_;
};

// Best effort: a null connection or an empty path does nothing, and any reply or error is
// discarded.
void closeSession(GDBusConnection* connection, const std::string& session) {
  if (connection == nullptr || session.empty()) return;
  GVariant* reply = g_dbus_connection_call_sync(
      connection, PORTAL_NAME, session.c_str(), "org.freedesktop.portal.Session", "Close", nullptr,
      nullptr, G_DBUS_CALL_FLAGS_NONE, CALL_TIMEOUT_MS, nullptr, nullptr);
  if (reply != nullptr) g_variant_unref(reply);
}

}  // namespace

// The context exists before the worker starts, because run pushes it as the thread's default.
PortalSession::PortalSession(std::string restoreToken, PortalCallbacks callbacks)
    : restoreToken_(std::move(restoreToken)), callbacks_(std::move(callbacks)) {
  context_ = g_main_context_new();
  worker_ = std::thread([this] { run(); });
}

// stopping_ is set before the wakeup, so the worker's blocking iteration returns and sees it. The
// context is unreferenced only after the worker has popped it and ended.
PortalSession::~PortalSession() {
  stopping_ = true;
  g_main_context_wakeup(context_);
  worker_.join();
  g_main_context_unref(context_);
}

// Runs on the worker thread, so the callback must be callable from there.
void PortalSession::report(PortalStage stage, const std::string& detail) {
  if (callbacks_.stageChanged) callbacks_.stageChanged(stage, detail);
}

void PortalSession::run() {
  // As the thread-default context, context_ is where callbacks of signals subscribed on this
  // thread are dispatched. It is also the context that ask and the loop below iterate.
  g_main_context_push_thread_default(context_);
  report(PortalStage::Connecting, {});
  GError* failure = nullptr;
  // Returns a reference to the shared session bus, released by g_object_unref below.
  connection_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  if (connection_ == nullptr) {
    report(PortalStage::Failed, "no session bus: " + takeError(failure));
  } else if (shareScreen()) {
    grantPointer();
    // The user may end the sharing from the desktop's own controls at any time.
    std::function<void()> ended = [this] {
      screenEnded_ = true;
      report(PortalStage::Failed, "the screen sharing was ended");
    };
    // &ended lives on this stack frame until the unsubscribe that follows the loop.
    const guint subscription = g_dbus_connection_signal_subscribe(
        connection_, PORTAL_NAME, "org.freedesktop.portal.Session", "Closed",
        screenSession_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NO_MATCH_RULE, onSessionClosed, &ended,
        nullptr);
    while (!stopping_) g_main_context_iteration(context_, TRUE);
    g_dbus_connection_signal_unsubscribe(connection_, subscription);
  }
  // Both sessions are closed even when the handshake failed partway, since closeSession ignores an
  // empty path.
  if (connection_ != nullptr) {
    {
      // Taken under the mutex, so a pointer call in flight on another thread finishes before the
      // session goes, and later calls see it empty.
      const std::lock_guard lock(pointerMutex_);
      closeSession(connection_, pointerSession_);
      pointerSession_.clear();
    }
    closeSession(connection_, screenSession_);
    g_object_unref(connection_);
    connection_ = nullptr;
  }
  // Signals already queued for this context are dropped with it.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_main_context_pop_thread_default(context_);
}

// Runs the ScreenCast steps in order: CreateSession, SelectSources, Start, then
// OpenPipeWireRemote. Any failure reports Failed once and stops.
bool PortalSession::shareScreen() {
  Requester requester(connection_, context_, stopping_);
  std::string error;
  screenSession_ = requester.createSession(SCREEN_CAST, error);
  if (screenSession_.empty()) {
    report(PortalStage::Failed, "no screen-sharing portal: " + error);
    return false;
  }
  const Answer selected = requester.selectMonitor(screenSession_, true, restoreToken_, error);
  // An interrupted wait returns code 2, which must not be reported as a refusal during shutdown.
  if (stopping_) return false;
  // Covers a failed call as well as a refused or unanswered request, since the default code is 2.
  if (selected.code != 0) {
    report(PortalStage::Failed, error.empty() ? "the portal refused a monitor" : error);
    return false;
  }
  report(PortalStage::AskingScreen, {});
  const Answer started = requester.start(SCREEN_CAST, screenSession_, error);
  if (stopping_) return false;
  // A granted Start with no stream in its results fails too. error may then be empty, giving a
  // Failed with no detail.
  if (started.code != 0 || !firstStream(started.results.get(), screenNode_, screenSize_)) {
    report(PortalStage::Failed, started.code == 1 ? "refused in the dialog" : error);
    return false;
  }
  const std::string token = lookupString(started.results.get(), "restore_token");
  // The callback fires only for a token that differs from the one this run started with.
  if (!token.empty() && token != restoreToken_ && callbacks_.restoreToken) {
    callbacks_.restoreToken(token);
  }
  return openStream();
}

// Can run more than once: at the end of shareScreen, and again for each reopenStream request.
bool PortalSession::openStream() {
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  GUnixFDList* descriptors = nullptr;
  GError* failure = nullptr;
  // The reply's handle is an index into the returned descriptor list, not a descriptor itself.
  GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
      connection_, PORTAL_NAME, PORTAL_PATH, SCREEN_CAST, "OpenPipeWireRemote",
      g_variant_new("(oa{sv})", screenSession_.c_str(), &options), G_VARIANT_TYPE("(h)"),
      G_DBUS_CALL_FLAGS_NONE, CALL_TIMEOUT_MS, nullptr, &descriptors, nullptr, &failure);
  if (reply == nullptr) {
    report(PortalStage::Failed, "no PipeWire connection: " + takeError(failure));
    return false;
  }
  gint32 index = 0;
  g_variant_get(reply, "(h)", &index);
  g_variant_unref(reply);
  // g_unix_fd_list_get returns a duplicate, so the descriptor survives unreferencing the list. A
  // negative result sets failure.
  const int fd = g_unix_fd_list_get(descriptors, index, &failure);
  g_object_unref(descriptors);
  if (fd < 0) {
    report(PortalStage::Failed, "no PipeWire connection: " + takeError(failure));
    return false;
  }
  // Ownership of fd passes to the callback.
  if (callbacks_.screenShared) callbacks_.screenShared(fd, screenNode_, screenSize_);
  return true;
}

void PortalSession::reopenStream() {
  // Can be called from any thread. Attaching an idle source to context_ makes openStream run on
  // the worker, where the session state lives.
  GSource* source = g_idle_source_new();
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        auto* self = static_cast<PortalSession*>(data);
        // Queued requests still run while the thread winds down, and the user may have ended
        // the sharing meanwhile: then there is nothing to reopen.
        if (!self->stopping_ && !self->screenEnded_ && self->connection_ != nullptr &&
            !self->screenSession_.empty() && self->screenNode_ != 0) {
          self->openStream();
        }
        // One-shot: each request opens at most one connection.
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  g_source_attach(source, context_);
  g_source_unref(source);
}

// A second, RemoteDesktop session, used only for the pointer. Each refusal closes it and reports
// PointerRefused, leaving the screen shared.
void PortalSession::grantPointer() {
  Requester requester(connection_, context_, stopping_);
  std::string error;
  const std::string session = requester.createSession(REMOTE_DESKTOP, error);
  if (session.empty()) {
    report(PortalStage::PointerRefused, error);
    return;
  }
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "types", g_variant_new_uint32(DEVICE_POINTER));
  // SelectDevices, then SelectSources, on the same session. This monitor choice is not persisted,
  // so the dialog appears at every start.
  Answer answer = requester.ask(REMOTE_DESKTOP, "SelectDevices", &options, session, nullptr, error);
  // Absolute pointer positions are given in the pixels of one of the session's own streams.
  if (answer.code == 0) answer = requester.selectMonitor(session, false, {}, error);
  if (stopping_) return;
  if (answer.code != 0) {
    closeSession(connection_, session);
    report(PortalStage::PointerRefused, error);
    return;
  }
  report(PortalStage::AskingPointer, {});
  answer = requester.start(REMOTE_DESKTOP, session, error);
  if (stopping_) {
    closeSession(connection_, session);
    return;
  }
  std::uint32_t devices = 0;
  std::uint32_t node = 0;
  PixelSize size;
  // Needs a granted Start, a devices entry with the pointer bit set, and a stream whose node and
  // size the absolute moves are given against.
  const bool granted = answer.code == 0 && answer.results != nullptr &&
                       g_variant_lookup(answer.results.get(), "devices", "u", &devices) &&
                       (devices & DEVICE_POINTER) != 0 &&
                       firstStream(answer.results.get(), node, size);
  if (!granted) {
    // Sharing without "Allow remote interaction" still succeeds, with no devices.
    closeSession(connection_, session);
    report(PortalStage::PointerRefused, answer.code == 1 ? "cancelled" : "no pointer granted");
    return;
  }
  {
    // Published together under the mutex, so a concurrent movePointer sees either no session or a
    // complete one.
    const std::lock_guard lock(pointerMutex_);
    pointerSession_ = session;
    pointerNode_ = node;
    pointerSize_ = size;
  }
  report(PortalStage::Ready, {});
}

namespace {

// A RemoteDesktop call whose reply carries nothing; only whether a reply came matters, and any
// error is dropped.
bool notify(GDBusConnection* connection, const char* method, GVariant* parameters) {
  GVariant* reply = g_dbus_connection_call_sync(
      connection, PORTAL_NAME, PORTAL_PATH, REMOTE_DESKTOP, method, parameters, nullptr,
      G_DBUS_CALL_FLAGS_NONE, POINTER_CALL_TIMEOUT_MS, nullptr, nullptr);
  if (reply == nullptr) return false;
  g_variant_unref(reply);
  return true;
}

}  // namespace

bool PortalSession::movePointer(DesktopPoint pixel, PixelSize frame) {
  // Holding the mutex across both calls keeps run's cleanup from closing the session between them,
  // and serialises calls from different threads.
  const std::lock_guard lock(pointerMutex_);
  if (pointerSession_.empty()) return false;
  // pointerSize_ is the RemoteDesktop session's own stream size, which is what the absolute
  // position must stay within.
  const PointerMove move = pointerMove(pixel, frame, pointerSize_);
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  const bool placed = notify(connection_, "NotifyPointerMotionAbsolute",
                             g_variant_new("(oa{sv}udd)", pointerSession_.c_str(), &options,
                                           pointerNode_, move.absolute.x, move.absolute.y));
  // A failed absolute move is not followed by the relative one.
  if (!placed || move.relative == PointerPosition{}) return placed;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  return notify(connection_, "NotifyPointerMotion",
                g_variant_new("(oa{sv}dd)", pointerSession_.c_str(), &options, move.relative.x,
                              move.relative.y));
}

bool PortalSession::setButton(int code, bool pressed) {
  const std::lock_guard lock(pointerMutex_);
  if (pointerSession_.empty()) return false;
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  // The state argument is 1 for a press and 0 for a release.
  return notify(
      connection_, "NotifyPointerButton",
      g_variant_new("(oa{sv}iu)", pointerSession_.c_str(), &options, code, pressed ? 1U : 0U));
}

}  // namespace vantro
