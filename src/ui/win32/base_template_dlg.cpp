/*
 * The main window of the program is a modeless dialog made from its template, and its procedure
 * routes each message to the object stored in the window's user data. Button clicks, menu items
 * and tray items are looked up in one table and passed to the controller as WindowCommands, and
 * timer ticks go to the controller too. The controller answers through showView, which compares
 * the new view with the one drawn last and changes only what differs. create must run before
 * anything that needs the handle, and setController hooks up both commands and timers. run then
 * loops until quit sets its flag and posts a wake-up message.
 */
#include "ui/win32/base_template_dlg.h"

#include <mmsystem.h>

#include <array>
#include <optional>
#include <thread>

#include "core/app/support/help_file_location.h"
#include "core/app/support/local_page_texts.h"
#include "core/app/support/practice_game_page.h"
#include "core/app/support/program_identity.h"
#include "core/app/view/view_changes.h"
#include "core/app/view/window_menus.h"
#include "ui/win32/dialog_keyboard.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/window_placement.h"

namespace vantro {

namespace {

// The controls, menu items and tray items whose commands the core answers.
struct CommandId {
  // The id as WM_COMMAND reports it.
  int id;
  WindowCommand command;
};
// Each id should appear once; commandFor stops at the first match, so a later duplicate would
// never be reached.
constexpr std::array COMMAND_IDS{
    CommandId{IDC_AUTO_PLAY, WindowCommand::AutoPlay},
    CommandId{IDC_SHOW_HINT, WindowCommand::ShowHint},
    CommandId{IDC_PLAY_HINT, WindowCommand::PlayHint},
    CommandId{IDC_COLLAPSE, WindowCommand::Collapse},
    CommandId{ID_OPTIONS_PROGRAMOPTIONS, WindowCommand::ProgramOptions},
    CommandId{ID_OPTIONS_TEACHGAME, WindowCommand::TeachGame},
    CommandId{ID_OPTIONS_BUILTINARTWORK, WindowCommand::UseBuiltInArtwork},
    CommandId{ID_OPTIONS_REQUESTAFEATURE, WindowCommand::RequestFeature},
    CommandId{ID_HELP_ABOUT, WindowCommand::About},
    CommandId{ID_HELP_WEBSITE, WindowCommand::Website},
    CommandId{ID_HELP_SUBMITABUGREPORT, WindowCommand::BugReport},
    CommandId{ID_ROOMS_POGO, WindowCommand::PogoRoom},
    CommandId{ID_HELP_INSTRUCTIONS, WindowCommand::Instructions},
    CommandId{ID_HELP_PRACTICEGAME, WindowCommand::PracticeGame},
    CommandId{ID_TRAY_RESTORE, WindowCommand::TrayRestore},
    CommandId{ID_TRAY_OPTIONS, WindowCommand::TrayOptions},
    CommandId{ID_APP_EXIT, WindowCommand::Exit},
};

// An id missing from the table gives no command, and OnCommand then returns false so the dialog's
// default handling sees the message.
std::optional<WindowCommand> commandFor(int id) {
  for (const CommandId& entry : COMMAND_IDS) {
    if (entry.id == id) return entry.command;
  }
  return std::nullopt;
}

// A modal warning box over owner; both strings are converted to UTF-16 by toWide.
void showMessage(HWND owner, const std::string& title, const std::string& text) {
  ::MessageBoxW(owner, toWide(text).c_str(), toWide(title).c_str(), MB_OK | MB_ICONWARNING);
}

// A popup menu of the core's items; each item's id is its command's number.
HMENU popupMenu(const MenuItem* items, std::size_t count) {
  // The caller owns the returned menu: the bar's popups go with the window's menu, and the tray
  // menu is destroyed right after tracking.
  const HMENU popup = ::CreatePopupMenu();
  for (std::size_t i = 0; i < count; ++i) {
    // Separators take id 0 and no text.
    if (items[i].isSeparator()) {
      ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    } else {
      ::AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(items[i].command),
                    toWide(items[i].text).c_str());
    }
  }
  return popup;
}

// Each entry of MAIN_MENUS becomes one dropdown; initialise sets the bar on the window before
// sizing it, because the bar takes part of the height that fitClientArea measures.
HMENU mainMenuBar() {
  const HMENU bar = ::CreateMenu();
  for (const Menu& menu : MAIN_MENUS) {
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popupMenu(menu.items, menu.count)),
                  toWide(menu.title).c_str());
  }
  return bar;
}

// ShellExecuteW returns a value above 32 on success and an error code of 32 or less otherwise, so
// true means the shell started something.
bool openWithShell(const std::string& target) {
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOW));
  return result > 32;
}

}  // namespace

// The icon is loaded at both the large and the small system sizes, so neither is scaled from the
// other. RegisterWindowMessageW returns 0 on failure, and handleMessage checks for that.
CBaseTemplateDlg::CBaseTemplateDlg() : CSkinDialog(IDB_SKIN) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  icon_ = static_cast<HICON>(::LoadImageW(instance, resourceName(IDR_MAINFRAME), IMAGE_ICON,
                                          ::GetSystemMetrics(SM_CXICON),
                                          ::GetSystemMetrics(SM_CYICON), 0));
  smallIcon_ = static_cast<HICON>(::LoadImageW(instance, resourceName(IDR_MAINFRAME), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXSMICON),
                                               ::GetSystemMetrics(SM_CYSMICON), 0));
  bringToFrontMessage_ = ::RegisterWindowMessageW(BRING_TO_FRONT_MESSAGE);
  taskbarCreatedMessage_ = ::RegisterWindowMessageW(L"TaskbarCreated");
}

// The timer receiver is cleared first, so no tick reaches the controller during teardown. The tray
// icon is deleted while the handle still exists, because removeTrayIcon needs it. The icons are
// destroyed only after the window that used them.
CBaseTemplateDlg::~CBaseTemplateDlg() {
  timers_.setReceiver(nullptr);
  removeTrayIcon();
  if (handle() != nullptr) ::DestroyWindow(handle());
  if (icon_ != nullptr) ::DestroyIcon(icon_);
  if (smallIcon_ != nullptr) ::DestroyIcon(smallIcon_);
}

// `this` travels as the WM_INITDIALOG parameter, which DialogProc stores; the window stays hidden
// until OnInitDialog.
bool CBaseTemplateDlg::create() {
  const HWND window =
      ::CreateDialogParamW(::GetModuleHandleW(nullptr), resourceName(IDD_VANTRO_DIALOG), nullptr,
                           &CBaseTemplateDlg::DialogProc, reinterpret_cast<LPARAM>(this));
  return window != nullptr;
}

// One controller receives both commands and timer ticks; passing null detaches both.
void CBaseTemplateDlg::setController(ControllerCommands* controller) {
  controller_ = controller;
  timers_.setReceiver(controller);
}

HWND CBaseTemplateDlg::tickerHost() const {
  return handle() != nullptr ? ::GetDlgItem(handle(), IDC_TICKER) : nullptr;
}

// The strip is placed at once for the current client size; placeTicker moves it again whenever the
// expansion changes.
void CBaseTemplateDlg::setTickerStrip(TickerStrip* strip) {
  tickerStrip_ = strip;
  if (tickerStrip_ == nullptr) return;
  RECT client{};
  ::GetClientRect(handle(), &client);
  tickerStrip_->placeIn(client.right, client.bottom);
}

// Messages that arrive before WM_INITDIALOG find no pointer in the user data and return FALSE,
// which leaves them to the dialog's default handling.
INT_PTR CALLBACK CBaseTemplateDlg::DialogProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CBaseTemplateDlg*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    self->initialise(window);
    return TRUE;
  }
  auto* self = reinterpret_cast<CBaseTemplateDlg*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return FALSE;
  return self->handleMessage(message, wParam, lParam);
}

// This runs inside WM_INITDIALOG, that is, before create returns.
void CBaseTemplateDlg::initialise(HWND window) {
  DoDataExchange(window);
  CSkinDialog::OnInitDialog();
  ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  display_.attach(::GetDlgItem(window, IDC_DISPLAY));
  timers_.attach(window);
  // Enter asks for a hint.
  ::SendMessageW(window, DM_SETDEFID, IDC_SHOW_HINT, 0);

  // tray_ is filled once and reused by every add and delete of the tray icon; lstrcpynW cuts the
  // tip to fit szTip and always terminates it.
  tray_.cbSize = sizeof tray_;
  tray_.hWnd = window;
  tray_.uID = TRAY_ICON_ID;
  tray_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  tray_.uCallbackMessage = WM_TRAY_NOTIFY;
  tray_.hIcon = smallIcon_;
  ::lstrcpynW(tray_.szTip, toWide(PROGRAM_NAME).c_str(), ARRAYSIZE(tray_.szTip));

  ::SetMenu(window, mainMenuBar());
  // The client area is the skin's size, whatever the dialog font made of the template.
  fitClientArea({SKIN_SIZE.width, SKIN_SIZE.height});
  layOut();
}

void CBaseTemplateDlg::fitClientArea(PixelSize client) {
  // The frame's share is measured rather than computed: captions, borders and the menu bar grow
  // with the screen's dots per inch and differ between versions of the system, and a menu bar
  // that wraps takes more than one line. The skin, its buttons and its status texts are drawn at
  // their own pixel size, so only this client size shows them whole.
  RECT outer{};
  RECT inner{};
  // For example, asking for 400x300 while the client is 392x280 grows the window by 8 and 20. If
  // the menu bar then wraps, the next pass adds the difference. After three passes the loop stops,
  // whatever the result.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ::GetWindowRect(handle(), &outer);
    ::GetClientRect(handle(), &inner);
    const int dx = client.width - inner.right;
    const int dy = client.height - inner.bottom;
    if (dx == 0 && dy == 0) return;
    ::SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left + dx,
                   outer.bottom - outer.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The current expansion is passed as both the old and the new state, so the layout is the one for
// the state the window is in now.
void CBaseTemplateDlg::layOut() {
  RECT client{};
  ::GetClientRect(handle(), &client);
  const WindowLayout layout =
      windowLayout({client.right, client.bottom}, isExpanded(), isExpanded());
  ::MoveWindow(tickerHost(), layout.tickerStrip.left, layout.tickerStrip.top,
               layout.tickerStrip.width(), layout.tickerStrip.height(), FALSE);
  placeButtons(layout);
  ::MoveWindow(display_.handle(), DISPLAY_RECT.left, DISPLAY_RECT.top,
               DISPLAY_RECT.right - DISPLAY_RECT.left, DISPLAY_RECT.bottom - DISPLAY_RECT.top,
               TRUE);
  OnSize(client.right, client.bottom);
}

void CBaseTemplateDlg::placeButtons(const WindowLayout& layout) {
  // Each button is repainted at its new place.
  const auto place = [](CBitmapBtn& button, const PixelBounds& box) {
    ::MoveWindow(button.handle(), box.left, box.top, box.width(), box.height(), TRUE);
  };
  place(showHintButton(), layout.showHint);
  place(playHintButton(), layout.playHint);
  place(autoPlayButton(), layout.autoPlay);
  place(collapseButton(), layout.collapse);
}

void CBaseTemplateDlg::placeTicker(const WindowLayout& layout) {
  const PixelBounds& strip = layout.tickerStrip;
  ::MoveWindow(tickerHost(), strip.left, strip.top, strip.width(), strip.height(), FALSE);
  // The strip is told the layout's client size rather than the size the window has at this moment.
  if (tickerStrip_ != nullptr) tickerStrip_->placeIn(layout.client.width, layout.client.height);
}

// The window is shown and painted before the controller's start-up runs, so the first views land
// on a visible window.
void CBaseTemplateDlg::OnInitDialog() {
  ::ShowWindow(handle(), SW_SHOW);
  ::UpdateWindow(handle());
  if (controller_ != nullptr) controller_->OnInitDialog();
}

// GetMessageW returns 0 for WM_QUIT and -1 on error, and both end the loop. The flag is checked
// only after a message arrives, which is why quit posts WM_NULL. The exit status is always 0.
int CBaseTemplateDlg::run() {
  MSG message{};
  while (!quitRequested_) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) break;
    dispatchThreadMessage(message);
  }
  return 0;
}

void CBaseTemplateDlg::pumpMessages() {
  // A modal dialog open over the window keeps its keyboard while a step waits in here.
  pumpQueuedMessages();
}

void CBaseTemplateDlg::keepPlace() {
  // Only the outer top-left corner of the restored bounds is handed on; without a keeper nothing
  // happens.
  if (!placeKeeper_) return;
  const PixelBounds place = restoredWindowBounds(handle());
  placeKeeper_({place.left, place.top});
}

void CBaseTemplateDlg::send(WindowCommand command) {
  // Commands given while no controller is set are dropped.
  if (controller_ != nullptr) controller_->OnCommand(command);
}

bool CBaseTemplateDlg::OnCommand(int id) {
  const std::optional<WindowCommand> command = commandFor(id);
  if (!command) return false;
  send(*command);
  return true;
}

// The registered messages are tested before the switch because their values are not constants. The
// != 0 checks matter because quit posts WM_NULL, which is 0: a failed registration would otherwise
// turn that wake-up into bringToFront. Returning TRUE marks a message as handled, and FALSE leaves
// it to the dialog manager.
INT_PTR CBaseTemplateDlg::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == bringToFrontMessage_ && bringToFrontMessage_ != 0) {
    bringToFront();
    return TRUE;
  }
  if (message == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) {
    readdTrayIcon();
    return FALSE;
  }
  switch (message) {
    case WM_PAINT:
      if (::IsIconic(handle())) {
        paintIconic();
      } else {
        OnPaint();
      }
      return TRUE;
    case WM_ERASEBKGND:
      // The skin covers the whole client area on every paint.
      ::SetWindowLongPtrW(handle(), DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_SIZE:
      // The low and high words of lParam are the new client width and height.
      OnSize(LOWORD(lParam), HIWORD(lParam));
      return FALSE;
    case WM_DRAWITEM:
      return drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_COMMAND:
      // A control's command is its click alone: an owner-drawn button also reports a double
      // click, which must not toggle a second time.
      if (lParam != 0 && HIWORD(wParam) != BN_CLICKED) return FALSE;
      // Escape does not close the main window; Enter is Show Hint.
      if (LOWORD(wParam) == IDCANCEL) return TRUE;
      if (LOWORD(wParam) == IDOK) return OnCommand(IDC_SHOW_HINT) ? TRUE : FALSE;
      // Menu commands have lParam 0 and an id in the low word, so they come through here as well.
      return OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
    case WM_TIMER:
      // The timer id is in wParam; deliver says whether it was one of the service's timers.
      return timers_.deliver(static_cast<int>(wParam)) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
      // The window minimises as usual; the core may then hide it to the tray.
      if ((wParam & 0xFFF0u) == SC_MINIMIZE) send(WindowCommand::Minimize);
      return FALSE;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: the place the system suggests, the client area
      // still the skin's own size.
      RECT client{};
      ::GetClientRect(handle(), &client);
      // The client size is read before the move and restored afterwards, so the skin keeps its
      // pixel size on the new monitor.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(handle(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      fitClientArea({client.right, client.bottom});
      return TRUE;
    }
    case WM_EXITSIZEMOVE:
      keepPlace();
      return FALSE;
    case WM_ENDSESSION:
      // wParam is nonzero only when the session really ends.
      if (wParam != FALSE) keepPlace();
      return FALSE;
    case WM_DISPLAYCHANGE:
      // A monitor went, or another resolution left the window off every screen.
      keepWindowOnMonitors(handle());
      return FALSE;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) keepWindowOnMonitors(handle());
      return FALSE;
    case WM_QUERYDRAGICON:
      // WM_QUERYDRAGICON is one of the messages whose result a dialog procedure returns directly.
      return reinterpret_cast<INT_PTR>(icon_);
    case WM_CLOSE:
      // Closing the window is Exit, whatever else is going on.
      removeTrayIcon();
      // quitting_ keeps a close during quit from sending Exit again. Returning TRUE stops the
      // default handling, so the window ends through quit and the destructor rather than here.
      if (!quitting_) {
        if (controller_ != nullptr) {
          send(WindowCommand::Exit);
        } else {
          quit();
        }
      }
      return TRUE;
    case WM_TRAY_NOTIFY:
      OnTrayNotify(wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void CBaseTemplateDlg::paintIconic() {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(handle(), &paint);
  ::SendMessageW(handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client{};
  ::GetClientRect(handle(), &client);
  // Adding 1 rounds odd differences up: a client 37 wide with a 32-pixel icon gives (37 - 32 + 1)
  // / 2 = 3.
  const int x = (client.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  ::DrawIcon(dc, x, y, icon_);
  ::EndPaint(handle(), &paint);
}

void CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage) {
  // The icon's id arrives in wParam and the mouse message in lParam.
  if (iconId != TRAY_ICON_ID) return;
  const auto mouse = static_cast<UINT>(mouseMessage);
  if (mouse == WM_CONTEXTMENU || mouse == WM_RBUTTONDOWN) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetForegroundWindow(handle());
    const HMENU popup = popupMenu(TRAY_MENU_ITEMS.data(), TRAY_MENU_ITEMS.size());
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x, cursor.y,
                     0, handle(), nullptr);
    ::PostMessageW(handle(), WM_NULL, 0, 0);
    ::DestroyMenu(popup);
    return;
  }
  if (mouse == WM_LBUTTONDBLCLK || mouse == WM_LBUTTONUP) {
    send(WindowCommand::TrayRestore);
    // A double click also raises the window, on top of the restore that the core is asked for.
    if (mouse == WM_LBUTTONDBLCLK) raise();
  }
}

void CBaseTemplateDlg::showView(const WindowView& view) {
  // Before the first view, shown_ is empty, so viewChanges compares against nothing.
  const ViewChanges changes = viewChanges(shown_, view);
  // Buttons are passed on every time, because showButton itself touches only what differs.
  showButton(autoPlayButton(), view.autoPlay);
  showButton(showHintButton(), view.showHint);
  showButton(playHintButton(), view.playHint);
  if (changes.expanded) showExpanded(view.expanded);
  showButton(collapseButton(), view.collapse);
  for (int slot = 0; slot < STATUS_SLOT_COUNT; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    // Only the slots that changed are redrawn.
    if (changes.status[at]) setStatusText(slot, view.status[at], true);
  }
  display_.showFrame(view.board);
  if (changes.topmost) showTopmost(view.topmost);
  if (changes.hiddenToTray) {
    if (view.hiddenToTray) {
      hideToTray();
    } else {
      restoreFromTray();
    }
  }
  // The view is stored last, so the next call compares against what was actually drawn.
  shown_ = view;
}

void CBaseTemplateDlg::showButton(CBitmapBtn& button, const ButtonView& view) {
  // showFace reports whether the face changed, and only then is the button repainted.
  if (showFace(button, view.face)) ::InvalidateRect(button.handle(), nullptr, TRUE);
  const bool enabled = ::IsWindowEnabled(button.handle()) != FALSE;
  if (enabled != view.enabled) ::EnableWindow(button.handle(), view.enabled ? TRUE : FALSE);
}

void CBaseTemplateDlg::showExpanded(bool expanded) {
  // This does nothing when the window is already in that state. Otherwise the layout runs from the
  // current state to the new one, the window takes the layout's client size, the ticker is placed
  // after that resize, and the skin is swapped last.
  if (expanded == isExpanded()) return;
  setCollapseHeight(COLLAPSE_HEIGHT);
  RECT client{};
  ::GetClientRect(handle(), &client);
  const WindowLayout layout = windowLayout({client.right, client.bottom}, isExpanded(), expanded);
  ::ShowWindow(display_.handle(), layout.displayShown ? SW_SHOW : SW_HIDE);
  placeButtons(layout);
  fitClientArea(layout.client);
  placeTicker(layout);
  setExpandedSkin(expanded);
}

void CBaseTemplateDlg::showTopmost(bool topmost) {
  // A window made topmost also takes the foreground; the SWP flags change only its place in the
  // z-order.
  if (topmost) ::SetForegroundWindow(handle());
  ::SetWindowPos(handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CBaseTemplateDlg::hideToTray() {
  ::ShowWindow(handle(), SW_HIDE);
  // trayShown_ records whether the add succeeded, so a failed add is tried again on the next hide.
  if (!trayShown_) trayShown_ = ::Shell_NotifyIconW(NIM_ADD, &tray_) != FALSE;
  // Without a notification area the window stays minimised, so it can always be found again.
  if (!trayShown_) ::ShowWindow(handle(), SW_SHOWMINNOACTIVE);
}

void CBaseTemplateDlg::readdTrayIcon() {
  // A new task bar (Explorer started again) has none of the old icons: the window hidden in the
  // tray could no longer be reached.
  if (!trayShown_) return;
  // This runs only when an icon was shown before; if it cannot be added again, the window stays
  // minimised where it can be found.
  trayShown_ = ::Shell_NotifyIconW(NIM_ADD, &tray_) != FALSE;
  if (!trayShown_) ::ShowWindow(handle(), SW_SHOWMINNOACTIVE);
}

void CBaseTemplateDlg::restoreFromTray() {
  ::ShowWindow(handle(), SW_RESTORE);
  removeTrayIcon();
}

void CBaseTemplateDlg::removeTrayIcon() {
  // Because of these checks, calls from WM_CLOSE, quit and the destructor delete the icon only
  // once.
  if (!trayShown_ || handle() == nullptr) return;
  ::Shell_NotifyIconW(NIM_DELETE, &tray_);
  trayShown_ = false;
}

void CBaseTemplateDlg::bringToFront() {
  // When the core has the window hidden in the tray, the core is asked to restore it, so its view
  // stays in step.
  if (shown_ && shown_->hiddenToTray) send(WindowCommand::TrayRestore);
  if (::IsIconic(handle()) || !::IsWindowVisible(handle())) ::ShowWindow(handle(), SW_RESTORE);
  raise();
}

void CBaseTemplateDlg::raise() {
  // Activating alone does not always raise the window.
  ::SetForegroundWindow(handle());
  ::BringWindowToTop(handle());
}

bool CBaseTemplateDlg::isAutoPlayButtonAt(DesktopPoint screen) {
  const HWND button = autoPlayButton().handle();
  if (button == nullptr || !::IsWindowVisible(button)) return false;
  RECT area{};
  ::GetWindowRect(button, &area);
  // Right and bottom edges are excluded: with left 100 and right 180, x = 179 hits and x = 180
  // misses.
  return screen.x >= area.left && screen.x < area.right && screen.y >= area.top &&
         screen.y < area.bottom;
}

void CBaseTemplateDlg::playSound(const std::string& path) {
  // A file that cannot be played gives the system's default sound.
  ::PlaySoundW(toWide(path).c_str(), nullptr, SND_ASYNC | SND_FILENAME);
}

void CBaseTemplateDlg::openUrl(const std::string& url) {
  openWithShell(url);
}

void CBaseTemplateDlg::openInstructions() {
  const HelpFilePlace help = locateHelpFile();
  // An empty page means no help file was found, and the message names the place where it was
  // expected.
  if (help.page.empty()) {
    showMessage(handle(), INSTRUCTIONS_TITLE, instructionsMissingText(help.expected));
  } else if (!openWithShell(help.page)) {
    showMessage(handle(), INSTRUCTIONS_TITLE, noBrowserText(help.page));
  }
}

void CBaseTemplateDlg::openPracticeGame() {
  const PracticeGamePage practice = locatePracticeGame();
  if (practice.page.empty()) {
    showMessage(handle(), PRACTICE_GAME_TITLE, practice.missingText);
  } else if (!openWithShell(practice.page)) {
    showMessage(handle(), PRACTICE_GAME_TITLE, noBrowserText(practice.page));
  }
}

void CBaseTemplateDlg::openOptionsDialog() {
  // A missing opener makes the request do nothing; the same holds for the methods below.
  if (openers_.options) openers_.options(handle());
}

void CBaseTemplateDlg::openAboutDialog() {
  if (openers_.about) openers_.about(handle());
}

void CBaseTemplateDlg::openTeachDialog() {
  if (openers_.teach) openers_.teach(handle());
}

void CBaseTemplateDlg::useBuiltInArtwork() {
  if (openers_.builtIn) openers_.builtIn(handle());
}

void CBaseTemplateDlg::showNotice(const std::string& title, const std::string& text) {
  // A box of its own on a thread of its own: a message box would otherwise run its modal loop
  // inside the tick that raised the notice, and no step or timer may wait for the user.
  std::thread([wideTitle = toWide(title), wideText = toWide(text)] {
    ::MessageBoxW(nullptr, wideText.c_str(), wideTitle.c_str(),
                  MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
  }).detach();
}

void CBaseTemplateDlg::openBugReport(WindowHandle gameWindow) {
  if (openers_.bugReport) openers_.bugReport(handle(), gameWindow);
}

void CBaseTemplateDlg::quit() {
  // quitting_ stops WM_CLOSE from sending Exit again, and killing the timers means no tick runs
  // after this. The window is only hidden here; the destructor destroys it.
  quitting_ = true;
  quitRequested_ = true;
  timers_.killAll();
  removeTrayIcon();
  if (handle() != nullptr) {
    ::ShowWindow(handle(), SW_HIDE);
    // Wakes the loop; the program ends once control is back there.
    ::PostMessageW(handle(), WM_NULL, 0, 0);
  }
}

}  // namespace vantro
