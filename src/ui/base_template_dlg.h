#pragma once

#include <QString>
#include <memory>

#include "core/app/controller_commands.h"
#include "core/app/front_end.h"
#include "ui/dialogs/sound_player.h"
#include "ui/qt_timer_service.h"
#include "ui/skin_dialog.h"
#include "ui/ticker/ticker_strip.h"
#include "ui/vantro_display.h"

class QSystemTrayIcon;
class QMenu;

namespace vantro {

// The main window: the skin with the board display, the four game buttons, the status slots,
// the menu bar and the tray icon. It is the controller's front end; the controller drives the
// game through it, and the window hands the user's commands and its timer ticks back. Menu
// commands that open other dialogs or the support tools leave as signals.
class CBaseTemplateDlg final : public CSkinDialog, public FrontEnd {
  Q_OBJECT

 public:
  static constexpr const char* TITLE = "Vantro 5.1 - Pogo version";
  static constexpr const char* TRAY_TIP = "Vantro";

  explicit CBaseTemplateDlg(QWidget* parent = nullptr);
  ~CBaseTemplateDlg() override;

  // The controller that receives the commands and ticks; none leaves the buttons inert.
  void setController(ControllerCommands* controller) { controller_ = controller; }
  void setDisplaySources(const DisplaySources& sources) { display_->setSources(sources); }

  // Lays the window out for the screen, then runs the controller's start-up. Call once, after
  // the window is shown.
  void OnInitDialog();
  // Button 1006: collapses the window to its buttons and status strip, or expands it back.
  void OnCollapse();

  VantroDisplay& display() { return *display_; }
  // The news strip, made by the application when the ticker runs; it follows Collapse.
  void setTickerStrip(TickerStrip* strip);
  QSystemTrayIcon* trayIcon() const { return tray_; }
  QMenu& trayMenu() { return *trayMenu_; }

  // --- FrontEnd -----------------------------------------------------------------------------
  TimerService& timers() override { return timers_; }
  using CSkinDialog::setStatusText;
  bool setStatusText(int slot, const std::string& text) override;
  void setBoard(const BoardSnapshot& snapshot) override { display_->setBoard(snapshot); }
  void showHint(const MoveList& moves) override { display_->showHint(moves); }
  void setAutoPlayLook(bool autoPlayOn) override;
  void setExpandedLook(bool expanded) override;
  void setTopmost(bool topmost) override;
  void hideToTray() override;
  bool isAutoPlayButtonAt(DesktopPoint screen) override;
  void playSound(const std::string& path) override;
  void pumpMessages() override;

 signals:
  void optionsRequested();
  void aboutRequested();
  // Request a feature, Website, Instructions and Submit a bug report, by command id.
  void supportRequested(int commandId);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildTrayMenu();
  void placeControls();
  void applyResolution();
  void restoreFromTray(bool bringToFront);

  ControllerCommands* controller_ = nullptr;
  QtTimerService timers_;
  SoundPlayer sound_;
  VantroDisplay* display_;
  TickerStrip* tickerStrip_ = nullptr;
  QMenu* trayMenu_;
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace vantro
