#pragma once

#include "core/platform/event_pump.h"

namespace vantro {

// The calling thread's window messages, dispatched until none is pending (PeekMessageW with
// PM_REMOVE, TranslateMessage, DispatchMessageW): what a Windows front end's pumpMessages does,
// and what tests with windows of their own hand to the core's wait.
class Win32MessagePump final : public EventPump {
 public:
  void pumpMessages() override;
};

}  // namespace vantro
