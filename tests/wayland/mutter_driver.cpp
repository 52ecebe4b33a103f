// Plays the user in front of a headless compositor for the tests: looks at the monitor and
// presses the pointer through the compositor's own remote-desktop interface (never through the
// desktop portal, whose dialogs are what it answers).
//   vantro-mutter-driver shot FILE.ppm     the monitor as a binary PPM
//   vantro-mutter-driver click X Y [X Y]... presses the left button at each point in turn
//   vantro-mutter-driver drag X1 Y1 X2 Y2   holds the left button from one point to the other
//   vantro-mutter-driver key KEYSYM...     presses and releases each key (X keysym numbers)
#include <gio/gio.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/wayland/pipewire_capture.h"

namespace {

// Used both as the bus names and as the interface names of the two services.
constexpr const char* MUTTER_RD = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* MUTTER_SC = "org.gnome.Mutter.ScreenCast";
constexpr int BTN_LEFT_CODE = 0x110;

// Opened once in main; every call below uses it.
GDBusConnection* bus = nullptr;

// Makes a blocking call with a 10 s timeout. Any failure prints the method name and exits, so
// callers never see a null reply. A null replyType skips checking the reply's type.
GVariant* call(const char* name, const char* path, const char* interface, const char* method,
               GVariant* parameters, const char* replyType) {
  GError* error = nullptr;
  GVariant* reply =
      g_dbus_connection_call_sync(bus, name, path, interface, method, parameters,
                                  replyType != nullptr ? G_VARIANT_TYPE(replyType) : nullptr,
                                  G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  if (reply == nullptr) {
    std::fprintf(stderr, "mutter-driver: %s: %s\n", method, error->message);
    std::exit(1);
  }
  return reply;
}

// The "&o" path points into the reply, so it is copied into the string before the reply is
// released. The caller's reply is used up here.
std::string objectPath(GVariant* reply) {
  const char* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string result = path;
  g_variant_unref(reply);
  return result;
}

// `node` stays 0 until the stream's PipeWire node id arrives by signal.
struct Session {
  std::string remote;  // the remote-desktop session
  std::string stream;  // the monitor's stream in it
  std::uint32_t node = 0;
};

// The signal carries a single uint32, which is written straight into the Session's node field
// passed as user data.
void onStreamAdded(GDBusConnection*, const char*, const char*, const char*, const char*,
                   GVariant* parameters, gpointer data) {
  g_variant_get(parameters, "(u)", static_cast<std::uint32_t*>(data));
}

// Order matters. The screen-cast session is created with the remote-desktop session's id, which
// links the two. The signal subscription is made before Start, so the stream's announcement cannot
// be missed.
Session startSession() {
  Session session;
  session.remote = objectPath(call(MUTTER_RD, "/org/gnome/Mutter/RemoteDesktop", MUTTER_RD,
                                   "CreateSession", nullptr, "(o)"));
  GVariant* idReply =
      call(MUTTER_RD, session.remote.c_str(), "org.freedesktop.DBus.Properties", "Get",
           g_variant_new("(ss)", "org.gnome.Mutter.RemoteDesktop.Session", "SessionId"), "(v)");
  GVariant* id = nullptr;
  g_variant_get(idReply, "(v)", &id);
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "remote-desktop-session-id", id);
  const std::string cast =
      objectPath(call(MUTTER_SC, "/org/gnome/Mutter/ScreenCast", MUTTER_SC, "CreateSession",
                      g_variant_new("(a{sv})", &options), "(o)"));
  g_variant_unref(idReply);
  GVariantBuilder record;
  g_variant_builder_init(&record, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&record, "{sv}", "cursor-mode", g_variant_new_uint32(0));
  session.stream = objectPath(call(MUTTER_SC, cast.c_str(), "org.gnome.Mutter.ScreenCast.Session",
                                   "RecordMonitor", g_variant_new("(sa{sv})", "", &record), "(o)"));
  const guint subscription = g_dbus_connection_signal_subscribe(
      bus, MUTTER_SC, "org.gnome.Mutter.ScreenCast.Stream", "PipeWireStreamAdded",
      session.stream.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, onStreamAdded, &session.node,
      nullptr);
  g_variant_unref(call(MUTTER_RD, session.remote.c_str(), "org.gnome.Mutter.RemoteDesktop.Session",
                       "Start", nullptr, nullptr));
  // The signal is delivered only while the default main context is iterated, so the loop pumps it
  // for up to 10 s.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (session.node == 0 && std::chrono::steady_clock::now() < deadline) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  g_dbus_connection_signal_unsubscribe(bus, subscription);
  if (session.node == 0) {
    std::fprintf(stderr, "mutter-driver: no stream\n");
    std::exit(1);
  }
  return session;
}

// Sends one input event on the remote-desktop session, whose methods return nothing. Despite the
// name, it is used for keys as well.
void pointer(const Session& session, const char* method, GVariant* parameters) {
  g_variant_unref(call(MUTTER_RD, session.remote.c_str(), "org.gnome.Mutter.RemoteDesktop.Session",
                       method, parameters, nullptr));
}

// Captures one frame from the stream's PipeWire node and writes it as a binary PPM. It returns 1
// when the capture cannot start or no frame arrives within 10 s.
int shot(const Session& session, const std::string& file) {
  std::string error;
  vantro::PipeWireCapture capture(-1, session.node, error);
  if (!error.empty()) {
    std::fprintf(stderr, "mutter-driver: %s\n", error.c_str());
    return 1;
  }
  // A frame comes when the screen changes: a pointer move makes one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Each pass sleeps 10 ms, and every 20th pass, about every 200 ms, moves the pointer to make the
  // screen change.
  for (int nudge = 0; capture.frameCount() == 0 && std::chrono::steady_clock::now() < deadline;
       ++nudge) {
    if (nudge % 20 == 0) {
      pointer(session, "NotifyPointerMotionAbsolute",
              g_variant_new("(sdd)", session.stream.c_str(), 1279.0 - nudge % 2, 799.0));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A width of 0 means no frame was ever received.
  const vantro::PixelSize size = capture.frameSize();
  if (size.width == 0) {
    std::fprintf(stderr, "mutter-driver: no frame\n");
    return 1;
  }
  const vantro::Bitmap picture = capture.crop({0, 0, size.width - 1, size.height - 1});
  std::ofstream out(file, std::ios::binary);
  // PPM header: the P6 magic, width and height, and maximum sample 255, followed by three bytes
  // per pixel, row by row.
  out << "P6\n" << size.width << " " << size.height << "\n255\n";
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t c = picture.pixel(x, y);
      const char rgb[3] = {static_cast<char>(vantro::redOf(c)),
                           static_cast<char>(vantro::greenOf(c)),
                           static_cast<char>(vantro::blueOf(c))};
      out.write(rgb, 3);
    }
  }
  // Any failed write leaves the stream in a failed state, which turns into a status of 1.
  return out ? 0 : 1;
}

}  // namespace

// A session is started before the command is checked, and every command path that returns here
// stops it at the end. An unknown command also starts and stops one.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vantro-mutter-driver shot FILE | click X Y... | key KEYSYM...\n");
    return 2;
  }
  GError* error = nullptr;
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "mutter-driver: %s\n", error->message);
    return 1;
  }
  const Session session = startSession();
  const std::string command = argv[1];
  int status = 0;
  // Only `shot` writes a file; the other commands send input events on the same session.
  if (command == "shot" && argc == 3) {
    status = shot(session, argv[2]);
  } else if (command == "click" && argc >= 4 && argc % 2 == 0) {
    for (int i = 2; i + 1 < argc; i += 2) {
      pointer(session, "NotifyPointerMotionAbsolute",
              g_variant_new("(sdd)", session.stream.c_str(), std::atof(argv[i]),
                            std::atof(argv[i + 1])));
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      pointer(session, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT_CODE, TRUE));
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      pointer(session, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT_CODE, FALSE));
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
  } else if (command == "drag" && argc == 6) {
    // The path is sampled in 21 evenly spaced positions, t = 0, 0.05, ..., 1. From (0, 0) to (100,
    // 40), for example, step 10 goes to (50, 20).
    const double from[2] = {std::atof(argv[2]), std::atof(argv[3])};
    const double to[2] = {std::atof(argv[4]), std::atof(argv[5])};
    constexpr int STEPS = 20;
    for (int step = 0; step <= STEPS; ++step) {
      const double t = static_cast<double>(step) / STEPS;
      pointer(session, "NotifyPointerMotionAbsolute",
              g_variant_new("(sdd)", session.stream.c_str(), from[0] + (to[0] - from[0]) * t,
                            from[1] + (to[1] - from[1]) * t));
      // The button goes down only after the first move and a short pause, so the press lands on
      // the starting point.
      if (step == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        pointer(session, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT_CODE, TRUE));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // The button is released at the end point after a pause, then the program waits a little
    // before stopping the session.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    pointer(session, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT_CODE, FALSE));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  } else if (command == "key" && argc >= 3) {
    for (int i = 2; i < argc; ++i) {
      // strtoul with base 0 accepts decimal, 0x-prefixed hexadecimal and 0-prefixed octal keysyms.
      const auto keysym = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 0));
      pointer(session, "NotifyKeyboardKeysym", g_variant_new("(ub)", keysym, TRUE));
      pointer(session, "NotifyKeyboardKeysym", g_variant_new("(ub)", keysym, FALSE));
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
  } else {
    std::fprintf(stderr, "mutter-driver: unknown command\n");
    status = 2;
  }
  // Stops the remote-desktop session, which ends the pointer and key input and the screen cast
  // started with it.
  g_variant_unref(call(MUTTER_RD, session.remote.c_str(), "org.gnome.Mutter.RemoteDesktop.Session",
                       "Stop", nullptr, nullptr));
  return status;
}
