#pragma once

namespace vantro {

// The user interface's event loop, as the core's waits reach it: one round of dispatching
// whatever is pending (timer ticks, commands, repaints), then back to the caller.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void pumpMessages() = 0;
};

}  // namespace vantro
