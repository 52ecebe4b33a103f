#pragma once

#include <functional>

namespace vantro {

// Runs `body` on a new thread; false when no thread could be started.
using SearchThreadStarter = std::function<bool(std::function<void()> body)>;

// The starter the program uses. It keeps the thread it started last and joins it before it
// starts the next one and when its last copy goes away. The engine starts a search only once the
// previous one has said it is done, so each join waits for no more than a thread's exit.
//
// The threads are joined rather than detached because of mingw-w64's winpthreads: under Wine,
// about one std::thread in a few hundred that is detached while the previous detached one is
// still ending never runs its body, and the engine would wait for that search forever.
SearchThreadStarter joiningThreadStarter();

}  // namespace vantro
