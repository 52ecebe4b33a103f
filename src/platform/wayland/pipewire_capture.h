#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/wayland/bgrx_frame.h"
#include "platform/wayland/stream_watchdog.h"

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
struct spa_hook;

namespace vantro {

// Receives the frames of one PipeWire video stream on PipeWire's own thread and keeps the
// latest. The compositor sends a frame only when the screen changes, so nothing ever waits
// for one: until the first arrives, the picture is empty.
class PipeWireCapture {
 public:
  // Takes ownership of `fd` (from the portal's OpenPipeWireRemote); -1 connects to the user's
  // PipeWire daemon instead. On failure `error` says why and no frame will ever come.
  PipeWireCapture(int fd, std::uint32_t node, std::string& error);
  ~PipeWireCapture();
  PipeWireCapture(const PipeWireCapture&) = delete;
  PipeWireCapture& operator=(const PipeWireCapture&) = delete;

  // The pixels of an inclusive rectangle of the latest frame (black where it has none).
  Bitmap crop(const Rect& inclusive);
  // The latest frame's size; zero before the first frame.
  PixelSize frameSize();
  // How many frames have arrived.
  std::uint64_t frameCount();
  // Shows `frame` (the picture of a stream this one replaces) until its own first frame comes;
  // frameCount stays as it is.
  void showMeanwhile(BgrxFrame frame);
  // Hands out the latest frame, leaving none.
  BgrxFrame takeFrame();

  // The stream's state as PipeWire names it ("streaming", "error: ..."), for diagnostics.
  std::string state();
  StreamPhase phase();

  // Called by PipeWire's thread.
  void stateChanged(StreamPhase phase, const char* state, const std::string& error);
  void formatChanged(int width, int height, bool redFirst);
  void frameArrived();

 private:
  pw_thread_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;
  pw_stream* stream_ = nullptr;
  std::unique_ptr<spa_hook> listener_;
  std::mutex mutex_;
  BgrxFrame frame_;
  BgrxFrame incoming_;  // filled on PipeWire's thread, then swapped with frame_
  std::uint64_t frames_ = 0;
  std::string state_ = "connecting";
  StreamPhase phase_ = StreamPhase::Connecting;
  int width_ = 0;
  int height_ = 0;
  bool redFirst_ = false;
};

}  // namespace vantro
