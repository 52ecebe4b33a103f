#include "ui/qt/dialogs/own_window_watch.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vantro {
namespace {

class OwnWindowWatch : public QObject {
 public:
  OwnWindowWatch(QWidget* window, OwnWindowCallbacks callbacks)
      : QObject(window), window_(window), callbacks_(std::move(callbacks)) {
    window->installEventFilter(this);
  }
  ~OwnWindowWatch() override { reportHidden(); }
  OwnWindowWatch(const OwnWindowWatch&) = delete;
  OwnWindowWatch& operator=(const OwnWindowWatch&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      if (event->type() == QEvent::Show) reportShown();
      if (event->type() == QEvent::Hide) reportHidden();
    }
    return false;
  }

 private:
  void reportShown() {
    if (shownId_ != 0) return;
    shownId_ = static_cast<std::uint64_t>(window_->winId());
    if (shownId_ != 0 && callbacks_.onOwnWindowShown) callbacks_.onOwnWindowShown(shownId_);
  }
  // Also runs while the window is being destroyed: only the remembered id is used then.
  void reportHidden() {
    const std::uint64_t id = shownId_;
    shownId_ = 0;
    if (id != 0 && callbacks_.onOwnWindowHidden) callbacks_.onOwnWindowHidden(id);
  }

  QWidget* window_;
  OwnWindowCallbacks callbacks_;
  std::uint64_t shownId_ = 0;
};

}  // namespace

void watchOwnWindow(QWidget* window, const OwnWindowCallbacks& callbacks) {
  if (window == nullptr || (!callbacks.onOwnWindowShown && !callbacks.onOwnWindowHidden)) return;
  new OwnWindowWatch(window, callbacks);
}

}  // namespace vantro
