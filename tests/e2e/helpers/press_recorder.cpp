// Prints every mouse button press the X server receives, from any client, one line each:
// "press <button> <x> <y>" in screen pixels, flushed at once; "ready" once recording runs.
//   vantro_press_recorder            (DISPLAY names the server; ends when killed)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <poll.h>

#include <cstdio>

namespace {

void onData(XPointer, XRecordInterceptData* data) {
  if (data->category == XRecordStartOfData) {
    std::printf("ready\n");
    std::fflush(stdout);
  } else if (data->category == XRecordFromServer && data->data != nullptr) {
    const auto* event = reinterpret_cast<const xEvent*>(data->data);
    if (event->u.u.type == ButtonPress) {
      std::printf("press %d %d %d\n", event->u.u.detail, event->u.keyButtonPointer.rootX,
                  event->u.keyButtonPointer.rootY);
      std::fflush(stdout);
    }
  }
  XRecordFreeData(data);
}

}  // namespace

int main() {
  // Recording takes a connection of its own; the other one controls it.
  Display* control = XOpenDisplay(nullptr);
  Display* recording = XOpenDisplay(nullptr);
  if (control == nullptr || recording == nullptr) {
    std::fprintf(stderr, "vantro_press_recorder: cannot open the display\n");
    return 1;
  }
  int major = 0;
  int minor = 0;
  if (!XRecordQueryVersion(control, &major, &minor)) {
    std::fprintf(stderr, "vantro_press_recorder: the server has no RECORD extension\n");
    return 1;
  }
  XRecordRange* range = XRecordAllocRange();
  range->device_events.first = ButtonPress;
  range->device_events.last = ButtonPress;
  XRecordClientSpec clients = XRecordAllClients;
  XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
  XSync(control, False);
  if (context == 0 || !XRecordEnableContextAsync(recording, context, onData, nullptr)) {
    std::fprintf(stderr, "vantro_press_recorder: cannot record\n");
    return 1;
  }
  pollfd fd{ConnectionNumber(recording), POLLIN, 0};
  for (;;) {
    XRecordProcessReplies(recording);
    poll(&fd, 1, 50);
  }
}
