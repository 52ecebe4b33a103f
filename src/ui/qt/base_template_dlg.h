#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/app/controller/controller_commands.h"
#include "core/app/view/front_end.h"
#include "core/app/view/window_layout.h"
#include "core/app/view/window_menus.h"
#include "ui/qt/dialogs/sound_player.h"
#include "ui/qt/qt_timer_service.h"
#include "ui/qt/skin_dialog.h"
#include "ui/qt/ticker/ticker_strip.h"
#include "ui/qt/vantro_display.h"

#include <QSystemTrayIcon>

class QMenu;

namespace vantro {

// The other windows the core may ask the main window to open, made by the application (they
// need more than the window knows). Any may be missing: the request does nothing then.
struct DialogOpeners {
  std::function<void()> options;  // modal; the options form applies what it commits
  std::function<void()> about;    // modal
  std::function<void(WindowHandle gameWindow)> bugReport;
  std::function<void()> teach;    // the teaching window, modal
  std::function<void()> builtIn;  // forget the taught artwork
};

// The main window: the skin with the board display, the four game buttons, the status slots,
// the menu bar and the tray icon. It is the controller's front end: it draws the views the core
// shows it and hands every button, menu and tray command back as a WindowCommand, with its
// timer ticks.
class CBaseTemplateDlg final : public CSkinDialog, public FrontEnd {
  Q_OBJECT

 public:
  explicit CBaseTemplateDlg(QWidget* parent = nullptr);
  ~CBaseTemplateDlg() override;

  // The controller that receives the commands and ticks; none leaves the buttons inert.
  void setController(ControllerCommands* controller) { controller_ = controller; }
  void setDialogOpeners(DialogOpeners openers) { openers_ = std::move(openers); }

  // Lays the window out for the screen, then runs the controller's start-up. Call once, after
  // the window is shown.
  void OnInitDialog();
  // Button 1006: asks the core to collapse the window to its buttons and status strip, or to
  // expand it back; the view that comes back does it.
  void OnCollapse();

  VantroDisplay& display() { return *display_; }
  // The news strip, made by the application when the ticker runs; it follows Collapse.
  void setTickerStrip(TickerStrip* strip);
  QSystemTrayIcon* trayIcon() const { return tray_; }
  // The tray icon was clicked, double-clicked or asked for its menu.
  void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
  QMenu& trayMenu() { return *trayMenu_; }

  // --- FrontEnd -----------------------------------------------------------------------------
  void showView(const WindowView& view) override;
  TimerService& timers() override { return timers_; }
  void pumpMessages() override;
  void playSound(const std::string& path) override;
  bool isAutoPlayButtonAt(DesktopPoint screen) override;
  void openUrl(const std::string& url) override;
  void openInstructions() override;
  void openPracticeGame() override;
  void openOptionsDialog() override;
  void openAboutDialog() override;
  void openTeachDialog() override;
  void useBuiltInArtwork() override;
  void openBugReport(WindowHandle gameWindow) override;
  void showNotice(const std::string& title, const std::string& text) override;
  void quit() override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void send(WindowCommand command);
  void addItems(QMenu& menu, const MenuItem* items, std::size_t count);
  void buildMenus();
  void buildTrayMenu();
  void placeControls();
  void placeButtons(const WindowLayout& layout);
  void applyResolution();
  void showExpanded(bool expanded);
  void showTopmost(bool topmost);
  void hideToTray();
  void restoreFromTray();

  ControllerCommands* controller_ = nullptr;
  DialogOpeners openers_;
  QtTimerService timers_;
  SoundPlayer sound_;
  VantroDisplay* display_;
  TickerStrip* tickerStrip_ = nullptr;
  QMenu* trayMenu_;
  QSystemTrayIcon* tray_ = nullptr;
  std::optional<WindowView> shown_;  // the view drawn last
  bool quitting_ = false;
};

}  // namespace vantro
