#include "ui/qt/dialogs/own_window_watch.h"

#include <QEvent>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
      if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) follow();
      if (event->type() == QEvent::Hide) reportHidden();
    } else if (watched == native_ && event->type() == QEvent::PlatformSurface) {
      switch (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()) {
        case QPlatformSurfaceEvent::SurfaceCreated:
          follow();
          break;
        case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed:
          reportHidden();
          break;
      }
    }
    return false;
  }

 private:
  // The id of the native window that shows the widget now. The widget's own winId() can outlive
  // its native window: Qt may make that anew under another id (for example on showing a window
  // whose id was asked for before), and the widget keeps answering with the old one.
  void follow() {
    if (!window_->isVisible()) return;
    QWindow* native = window_->windowHandle();
    if (native == nullptr) return;
    if (native != native_) {
      native->installEventFilter(this);
      native_ = native;
    }
    const auto id = static_cast<std::uint64_t>(native->winId());
    if (id == shownId_) return;
    reportHidden();
    shownId_ = id;
    if (shownId_ != 0 && callbacks_.onOwnWindowShown) callbacks_.onOwnWindowShown(shownId_);
  }
  // Also runs while the window is being destroyed: only the remembered id is used then.
  void reportHidden() {
    const std::uint64_t id = shownId_;
    shownId_ = 0;
    if (id != 0 && callbacks_.onOwnWindowHidden) callbacks_.onOwnWindowHidden(id);
  }

  QWidget* window_;
  QPointer<QWindow> native_;
  OwnWindowCallbacks callbacks_;
  std::uint64_t shownId_ = 0;
};

}  // namespace

void watchOwnWindow(QWidget* window, const OwnWindowCallbacks& callbacks) {
  if (window == nullptr || (!callbacks.onOwnWindowShown && !callbacks.onOwnWindowHidden)) return;
  new OwnWindowWatch(window, callbacks);
}

}  // namespace vantro
