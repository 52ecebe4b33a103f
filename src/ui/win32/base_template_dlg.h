#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <optional>

#include "core/app/controller/controller_commands.h"
#include "core/app/view/front_end.h"
#include "core/app/view/window_layout.h"
#include "ui/win32/skin_dialog.h"
#include "ui/win32/ticker_strip.h"
#include "ui/win32/vantro_display.h"
#include "ui/win32/win32_timer_service.h"

namespace vantro {

// The other windows the core may ask the main window to open, made by the application (they
// need more than the window knows). Any may be missing: the request does nothing then.
struct DialogOpeners {
  std::function<void(HWND owner)> options;  // modal; the options form applies what it commits
  std::function<void(HWND owner)> about;    // modal
  std::function<void(HWND owner, WindowHandle gameWindow)> bugReport;
  // "Teach Vantro this game": a window beside the main window, not modal (it hides while it
  // takes a picture).
  std::function<void(HWND owner)> teach;
  // Forgets the taught pictures and says so.
  std::function<void(HWND owner)> builtIn;
};

// The tray icon's callback message and the message a second start sends the first.
inline constexpr UINT WM_TRAY_NOTIFY = WM_USER + 25;
inline constexpr UINT TRAY_ICON_ID = 1;
const wchar_t* const BRING_TO_FRONT_MESSAGE = L"Vantro.BringToFront";

// The main window: the modeless dialog made from its template, skinned, with the board display,
// the four game buttons, the status slots, the menu bar and the tray icon. It is the
// controller's front end: it draws the views the core shows it and hands every button, menu and
// tray command back as a WindowCommand, with its timer ticks.
class CBaseTemplateDlg final : public CSkinDialog, public FrontEnd {
 public:
  CBaseTemplateDlg();
  ~CBaseTemplateDlg() override;

  // Makes the window from its template, hidden; false when it could not be made.
  bool create();
  HWND handle() const { return dialog(); }
  void setController(ControllerCommands* controller);
  void setDialogOpeners(DialogOpeners openers) { openers_ = std::move(openers); }
  // Told the window's outer top-left corner each time the user has moved it and when the
  // session ends (the program may then be ended without its loop returning).
  void setPlaceKeeper(std::function<void(DesktopPoint)> keeper) {
    placeKeeper_ = std::move(keeper);
  }
  // The window's place in the ticker strip's host, or none when it is not made.
  HWND tickerHost() const;
  // The news strip, made by the application when the ticker runs; it follows Collapse.
  void setTickerStrip(TickerStrip* strip);

  // Shows the window and runs the controller's start-up. Call once.
  void OnInitDialog();
  // The window's message loop, until quit(); the exit status.
  int run();
  bool quitRequested() const { return quitRequested_; }

  VantroDisplay& display() { return display_; }
  bool trayIconShown() const { return trayShown_; }
  // A click on the tray icon: the left button restores, the right one opens the tray menu.
  void OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);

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
  void showNotice(const std::string& title, const std::string& text) override;
  void openBugReport(WindowHandle gameWindow) override;
  void quit() override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void initialise(HWND window);
  void layOut();
  void placeButtons(const WindowLayout& layout);
  // The ticker's room and its strip, after the client area took the layout's size.
  void placeTicker(const WindowLayout& layout);
  // Sizes the window so that its client area is exactly `client`.
  void fitClientArea(PixelSize client);
  bool OnCommand(int id);
  void send(WindowCommand command);
  void keepPlace();
  void showButton(CBitmapBtn& button, const ButtonView& view);
  void showExpanded(bool expanded);
  void showTopmost(bool topmost);
  void hideToTray();
  void restoreFromTray();
  void readdTrayIcon();
  void removeTrayIcon();
  // A second start asked for the window: back from the tray or the task bar, and in front.
  void bringToFront();
  void raise();
  void paintIconic();

  ControllerCommands* controller_ = nullptr;
  DialogOpeners openers_;
  std::function<void(DesktopPoint)> placeKeeper_;
  Win32TimerService timers_;
  VantroDisplay display_;
  TickerStrip* tickerStrip_ = nullptr;
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  NOTIFYICONDATAW tray_{};
  bool trayShown_ = false;
  UINT bringToFrontMessage_ = 0;
  UINT taskbarCreatedMessage_ = 0;
  std::optional<WindowView> shown_;  // the view drawn last
  bool quitting_ = false;
  bool quitRequested_ = false;
};

}  // namespace vantro
