#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "core/platform/timer_service.h"

namespace vantro {

// The controller's timers on Qt's event loop: periodic until killed, like window timers, and
// delivered on the user-interface thread to one receiver.
class QtTimerService final : public QObject, public TimerService {
  Q_OBJECT

 public:
  using Receiver = std::function<void(int id)>;

  explicit QtTimerService(QObject* parent = nullptr) : QObject(parent) {}

  void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

  void setTimer(int id, std::uint32_t milliseconds) override;
  void killTimer(int id) override;
  bool isTimerArmed(int id) const override { return armed_.contains(id); }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  Receiver receiver_;
  std::map<int, int> armed_;  // controller's id -> Qt's timer id
};

}  // namespace vantro
