#include "ui/qt/qt_timer_service.h"

#include <QTimerEvent>
#include <limits>

namespace vantro {

void QtTimerService::setTimer(int id, std::uint32_t milliseconds) {
  killTimer(id);
  // Hour-long limits fit; anything beyond int's range is clamped rather than wrapped.
  const auto interval =
      static_cast<int>(std::min<std::uint32_t>(milliseconds, std::numeric_limits<int>::max()));
  const int qtId = startTimer(interval, Qt::PreciseTimer);
  if (qtId != 0) armed_[id] = qtId;
}

void QtTimerService::killTimer(int id) {
  const auto it = armed_.find(id);
  if (it == armed_.end()) return;
  QObject::killTimer(it->second);
  armed_.erase(it);
}

void QtTimerService::timerEvent(QTimerEvent* event) {
  for (const auto& [id, qtId] : armed_) {
    if (qtId == event->timerId()) {
      // The receiver may kill or re-arm any timer, this one included.
      const int fired = id;
      if (receiver_) receiver_(fired);
      return;
    }
  }
}

}  // namespace vantro
