/*
 * Gives the program's thread starter: one holder, shared by the starter's copies, keeps the last
 * thread and joins it before each start and on destruction, so its threads never overlap.
 */
#include "core/solver/search_thread.h"

#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace vantro {
namespace {

class JoiningThreads {
 public:
  JoiningThreads() = default;
  JoiningThreads(const JoiningThreads&) = delete;
  JoiningThreads& operator=(const JoiningThreads&) = delete;
  ~JoiningThreads() { joinLast(); }

  // On a failed start the old thread is already joined, so nothing is left to join.
  bool start(std::function<void()> body) {
    joinLast();
    try {
      last_ = std::thread(std::move(body));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

 private:
  void joinLast() {
    if (last_.joinable()) last_.join();
  }

  std::thread last_;
};

}  // namespace

SearchThreadStarter joiningThreadStarter() {
  // Copies of the starter share the one thread.
  auto threads = std::make_shared<JoiningThreads>();
  return [threads](std::function<void()> body) { return threads->start(std::move(body)); };
}

}  // namespace vantro
