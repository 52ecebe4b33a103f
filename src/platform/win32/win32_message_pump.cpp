/*
 * Empties the calling thread's message queue without blocking, passing each message to its window.
 */
#include "platform/win32/win32_message_pump.h"

#include <windows.h>

namespace vantro {

void Win32MessagePump::pumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace vantro
