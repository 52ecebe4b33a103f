#include "platform/fake/fake_timer_service.h"

#include <algorithm>

namespace vantro {
namespace {

// Whether `tick` has reached `due`, on the wrapping tick count.
bool reached(std::uint32_t tick, std::uint32_t due) {
  return static_cast<std::int32_t>(tick - due) >= 0;
}

}  // namespace

void FakeTimerService::setTimer(int id, std::uint32_t milliseconds) {
  const std::uint32_t now = clock_.tickCount();
  // Window timers never fire faster than their minimum; 1 ms keeps a 0 from looping forever.
  const std::uint32_t interval = std::max<std::uint32_t>(milliseconds, 1);
  armed_[id] = Armed{interval, now + interval, nextOrder_++};
  calls_.push_back({Call::Kind::Set, id, milliseconds, now});
}

void FakeTimerService::killTimer(int id) {
  armed_.erase(id);
  calls_.push_back({Call::Kind::Kill, id, 0, clock_.tickCount()});
}

void FakeTimerService::deliverDue(TimerReceiver& receiver) {
  for (;;) {
    const std::uint32_t now = clock_.tickCount();
    auto next = armed_.end();
    for (auto it = armed_.begin(); it != armed_.end(); ++it) {
      if (!reached(now, it->second.due)) continue;
      if (next == armed_.end() ||
          static_cast<std::int32_t>(it->second.due - next->second.due) < 0 ||
          (it->second.due == next->second.due && it->second.order < next->second.order)) {
        next = it;
      }
    }
    if (next == armed_.end()) return;
    // Periodic: a late timer fires once and then keeps its interval from now.
    next->second.due = now + next->second.interval;
    const int id = next->first;
    ticks_.push_back({id, now});
    receiver.OnTimer(id);
  }
}

void FakeTimerService::runFor(std::uint32_t milliseconds, TimerReceiver& receiver) {
  const std::uint32_t end = clock_.tickCount() + milliseconds;
  deliverDue(receiver);
  // The handlers' own waits move the clock too, so the end is a tick, not a count of steps.
  while (static_cast<std::int32_t>(end - clock_.tickCount()) > 0) {
    clock_.advance(1);
    deliverDue(receiver);
  }
}

std::vector<int> FakeTimerService::armedIds() const {
  std::vector<int> ids;
  for (const auto& [id, armed] : armed_) ids.push_back(id);
  return ids;
}

std::uint32_t FakeTimerService::interval(int id) const {
  const auto it = armed_.find(id);
  return it == armed_.end() ? 0 : it->second.interval;
}

std::vector<FakeTimerService::Call> FakeTimerService::setsOf(int id) const {
  std::vector<Call> sets;
  for (const Call& c : calls_) {
    if (c.kind == Call::Kind::Set && c.id == id) sets.push_back(c);
  }
  return sets;
}

std::vector<std::uint32_t> FakeTimerService::ticksOf(int id) const {
  std::vector<std::uint32_t> when;
  for (const Tick& t : ticks_) {
    if (t.id == id) when.push_back(t.tick);
  }
  return when;
}

}  // namespace vantro
