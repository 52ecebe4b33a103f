/*
 * Receives one PipeWire video stream on a PipeWire thread loop and keeps its newest frame for
 * other threads. The constructor starts the loop, connects and asks for four-byte formats. From
 * then on, the callbacks here forward format, state and process events to the capture object.
 * formatChanged and frameArrived run on the loop's thread. The copied frame, the frame count and
 * the state text are shared under `mutex_` with the readers: crop, frameSize, takeFrame, phase and
 * state.
 */
#include "platform/wayland/pipewire_capture.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw-utils.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <utility>

namespace vantro {

namespace {

// The function-local static runs pw_init once, even with several captures or threads.
void initialisePipeWireOnce() {
  static const bool initialised = [] {
    pw_init(nullptr, nullptr);
    return true;
  }();
  (void)initialised;
}

void onParamChanged(void* data, std::uint32_t id, const spa_pod* param) {
  // Only the negotiated format matters. Any format other than RGBx or RGBA is taken as blue first,
  // which covers the BGRx and BGRA that were offered.
  if (param == nullptr || id != SPA_PARAM_Format) return;
  spa_video_info_raw info{};
  if (spa_format_video_raw_parse(param, &info) < 0) return;
  const bool redFirst =
      info.format == SPA_VIDEO_FORMAT_RGBx || info.format == SPA_VIDEO_FORMAT_RGBA;
  static_cast<PipeWireCapture*>(data)->formatChanged(static_cast<int>(info.size.width),
                                                     static_cast<int>(info.size.height), redFirst);
}

// Error, unconnected and any state not listed here all count as Broken.
StreamPhase phaseOf(pw_stream_state state) {
  switch (state) {
    case PW_STREAM_STATE_CONNECTING:
      return StreamPhase::Connecting;
    case PW_STREAM_STATE_PAUSED:
      return StreamPhase::Paused;
    case PW_STREAM_STATE_STREAMING:
      return StreamPhase::Streaming;
    case PW_STREAM_STATE_ERROR:
    case PW_STREAM_STATE_UNCONNECTED:
      break;
  }
  return StreamPhase::Broken;
}

void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error) {
  // A null error becomes an empty string, so stateChanged adds no ": ..." suffix.
  static_cast<PipeWireCapture*>(data)->stateChanged(
      phaseOf(state), pw_stream_state_as_string(state), error != nullptr ? error : "");
}

void onProcess(void* data) {
  static_cast<PipeWireCapture*>(data)->frameArrived();
}

pw_stream_events streamEvents() {
  pw_stream_events events{};
  events.version = PW_VERSION_STREAM_EVENTS;
  events.state_changed = onStateChanged;
  events.param_changed = onParamChanged;
  events.process = onProcess;
  return events;
}

// The listener keeps a pointer to this table, so it lives at namespace scope for the program's
// whole run.
const pw_stream_events STREAM_EVENTS = streamEvents();

}  // namespace

PipeWireCapture::PipeWireCapture(int fd, std::uint32_t node, std::string& error)
    : listener_(std::make_unique<spa_hook>()) {
  initialisePipeWireOnce();
  loop_ = pw_thread_loop_new("vantro-capture", nullptr);
  context_ =
      loop_ != nullptr ? pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0) : nullptr;
  // The fd is owned here, so it is closed when nothing will use it. If the loop never started,
  // stream_ and core_ stay null for the destructor.
  if (context_ == nullptr || pw_thread_loop_start(loop_) < 0) {
    error = "cannot start a PipeWire loop";
    if (fd >= 0) close(fd);
    return;
  }
  // The loop's thread is already running, so PipeWire objects are created only while its lock is
  // held.
  pw_thread_loop_lock(loop_);
  core_ = fd >= 0 ? pw_context_connect_fd(context_, fd, nullptr, 0)
                  : pw_context_connect(context_, nullptr, 0);
  if (core_ == nullptr) {
    error = "cannot connect to PipeWire";
    pw_thread_loop_unlock(loop_);
    return;
  }
  stream_ = pw_stream_new(core_, "Vantro screen",
                          pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                            "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
  pw_stream_add_listener(stream_, listener_.get(), &STREAM_EVENTS, this);
  // Four bytes a pixel in shared memory, in either channel order; no size or rate asked, so
  // the compositor's own apply.
  std::array<std::uint8_t, 1024> buffer{};
  spa_pod_builder builder{};
  spa_pod_builder_init(&builder, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  std::array<const spa_pod*, 4> params{};
  const std::array<spa_video_format, 4> formats{SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                                                SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA};
  for (std::size_t i = 0; i < formats.size(); ++i) {
    spa_video_info_raw info{};
    info.format = formats[i];
    params[i] = spa_format_video_raw_build(&builder, SPA_PARAM_EnumFormat, &info);
  }
  const int connected = pw_stream_connect(
      stream_, PW_DIRECTION_INPUT, node,
      static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
      params.data(), static_cast<std::uint32_t>(params.size()));
  // A failed connect leaves the stream in place; the destructor still tears it down.
  if (connected < 0) error = "cannot connect to the screen's PipeWire stream";
  pw_thread_loop_unlock(loop_);
}

PipeWireCapture::~PipeWireCapture() {
  // The loop is stopped first, so no callback reaches this object while the stream, core and
  // context are destroyed, in the reverse of the order they were made.
  if (loop_ != nullptr) pw_thread_loop_stop(loop_);
  if (stream_ != nullptr) pw_stream_destroy(stream_);
  if (core_ != nullptr) pw_core_disconnect(core_);
  if (context_ != nullptr) pw_context_destroy(context_);
  if (loop_ != nullptr) pw_thread_loop_destroy(loop_);
}

void PipeWireCapture::formatChanged(int width, int height, bool redFirst) {
  // Written and read only on the loop's thread, so these fields need no lock.
  width_ = width;
  height_ = height;
  redFirst_ = redFirst;
}

void PipeWireCapture::frameArrived() {
  // Only the newest buffer is worth copying; older ones go straight back.
  pw_buffer* latest = nullptr;
  // Each older buffer is handed back as soon as a newer one is dequeued, so at most one is held.
  while (pw_buffer* next = pw_stream_dequeue_buffer(stream_)) {
    if (latest != nullptr) pw_stream_queue_buffer(stream_, latest);
    latest = next;
  }
  if (latest == nullptr) return;
  spa_buffer* buffer = latest->buffer;
  const auto* header = static_cast<const spa_meta_header*>(
      spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
  const spa_data& plane = buffer->datas[0];
  // A buffer with no pixels carries only a pointer update.
  const bool usable = buffer->n_datas > 0 && plane.data != nullptr && plane.chunk->size > 0 &&
                      (header == nullptr || (header->flags & SPA_META_HEADER_FLAG_CORRUPTED) == 0);
  if (usable) {
    // A stride of 0 is treated as tightly packed rows, 4 bytes a pixel.
    const std::size_t stride = plane.chunk->stride > 0
                                   ? static_cast<std::size_t>(plane.chunk->stride)
                                   : static_cast<std::size_t>(width_) * 4;
    const auto* pixels = static_cast<const std::uint8_t*>(plane.data) + plane.chunk->offset;
    // The copy goes into incoming_ outside the lock, so readers wait only for the swap. The frame
    // swapped out then becomes the next copy's storage.
    if (copyIntoFrame(pixels, plane.chunk->size, width_, height_, stride, redFirst_, incoming_)) {
      const std::lock_guard lock(mutex_);
      std::swap(frame_, incoming_);
      if (++frames_ == 1) std::fprintf(stderr, "vantro: first picture of the screen\n");
    }
  }
  // The buffer goes back to the stream whether or not it was copied.
  pw_stream_queue_buffer(stream_, latest);
}

void PipeWireCapture::stateChanged(StreamPhase phase, const char* state, const std::string& error) {
  const std::lock_guard lock(mutex_);
  // A non-empty error is appended, for example "paused: <message>".
  state_ = error.empty() ? state : std::string(state) + ": " + error;
  phase_ = phase;
  // A stream that gives no picture is diagnosed from these lines.
  std::fprintf(stderr, "vantro: screen stream %s (%llu frames)\n", state_.c_str(),
               static_cast<unsigned long long>(frames_));
}

StreamPhase PipeWireCapture::phase() {
  const std::lock_guard lock(mutex_);
  return phase_;
}

std::string PipeWireCapture::state() {
  const std::lock_guard lock(mutex_);
  return state_;
}

Bitmap PipeWireCapture::crop(const Rect& inclusive) {
  const std::lock_guard lock(mutex_);
  return cropFrame(frame_, inclusive);
}

PixelSize PipeWireCapture::frameSize() {
  const std::lock_guard lock(mutex_);
  return {frame_.width, frame_.height};
}

void PipeWireCapture::showMeanwhile(BgrxFrame frame) {
  const std::lock_guard lock(mutex_);
  // Once the stream's own first frame has arrived, the given frame is dropped.
  if (frames_ == 0) frame_ = std::move(frame);
}

BgrxFrame PipeWireCapture::takeFrame() {
  const std::lock_guard lock(mutex_);
  // Afterwards crop gives the blank picture and frameSize gives zero until the next frame arrives.
  return std::exchange(frame_, {});
}

std::uint64_t PipeWireCapture::frameCount() {
  const std::lock_guard lock(mutex_);
  return frames_;
}

}  // namespace vantro
