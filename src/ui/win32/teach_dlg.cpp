#include "ui/win32/teach_dlg.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "ui/win32/modeless_dialog.h"
#include "ui/win32/point_picture_wnd.h"
#include "ui/win32/win32_text.h"
#include "ui/win32/window_self.h"

namespace vantro {

namespace {

const wchar_t WINDOW_CLASS[] = L"VantroTeach";
constexpr DWORD WINDOW_STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD WINDOW_EX_STYLE = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
constexpr UINT_PTR STEP_ASIDE_TIMER = 1;

struct Teaching {
  Teaching(TeachPresenter teachPresenter, std::function<void(HWND)> whenClosed)
      : presenter(std::move(teachPresenter)), closed(std::move(whenClosed)) {}

  TeachPresenter presenter;
  std::function<void(HWND)> closed;
  std::function<void()> look;  // what to do once the window is off the screen
  HFONT font = nullptr;
  HFONT bold = nullptr;
  bool redrawing = false;
  HWND pointWindow = nullptr;  // the screen taken, shown to be pointed at
};

HWND& openOne() {
  static HWND window = nullptr;
  return window;
}

Teaching* teachingOf(HWND window) {
  return reinterpret_cast<Teaching*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The edit control breaks lines only at CR LF.
std::wstring withWindowsLineEnds(const std::string& text) {
  std::wstring out;
  for (const wchar_t c : toWide(text)) {
    if (c == L'\n') out.push_back(L'\r');
    out.push_back(c);
  }
  return out;
}

std::optional<std::int64_t> numberIn(HWND window, int id) {
  const std::string text = controlText(window, id);
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void redraw(HWND window, Teaching& teaching);

// Shows the screen taken in a window of its own while the presenter asks to point at it, and
// hands the click back.
void showPointing(HWND window, Teaching& teaching) {
  const TeachView& view = teaching.presenter.view();
  const bool open = teaching.pointWindow != nullptr && ::IsWindow(teaching.pointWindow);
  if (view.pointRequest.empty() || view.picture.empty()) {
    if (open) ::DestroyWindow(teaching.pointWindow);
    teaching.pointWindow = nullptr;
    return;
  }
  if (open) return;
  teaching.pointWindow =
      openPointPicture(window, view.pointRequest, view.picture, [window](ScreenPoint at) {
        Teaching* now = teachingOf(window);
        if (now == nullptr) return;
        now->pointWindow = nullptr;
        now->presenter.pointAt(at);
        redraw(window, *now);
      });
}

void redraw(HWND window, Teaching& teaching) {
  const TeachView& view = teaching.presenter.view();
  teaching.redrawing = true;
  const auto* begin = std::begin(ALL_TEACH_SCREENS);
  const auto index = std::find(begin, std::end(ALL_TEACH_SCREENS), view.screen) - begin;
  ::SendDlgItemMessageW(window, CTeachDlg::SCREENS, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  teaching.redrawing = false;
  setControlText(window, CTeachDlg::REQUEST, view.request);
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::SCORE), view.wantsNumbers ? TRUE : FALSE);
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::TOKENS), view.wantsNumbers ? TRUE : FALSE);
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::KEEP), view.canKeep ? TRUE : FALSE);
  std::string message = view.message;
  if (view.finished) {
    if (!message.empty()) message += "\n";
    message += "Every piece is learned: press Keep, then try Vantro on the game.";
  }
  if (!message.empty()) {
    ::SetDlgItemTextW(window, CTeachDlg::MESSAGE, withWindowsLineEnds(message).c_str());
  }
  const HWND progress = ::GetDlgItem(window, CTeachDlg::PROGRESS);
  ::SendMessageW(progress, LB_RESETCONTENT, 0, 0);
  for (const std::string& line : view.progress) {
    ::SendMessageW(progress, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(line).c_str()));
  }
  showPointing(window, teaching);
}

// Hides the window while `look` looks at the game, then shows it again.
void stepAsideThen(HWND window, Teaching& teaching, std::function<void()> look) {
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::TAKE), FALSE);
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::KEEP), FALSE);
  teaching.look = std::move(look);
  // The picture shown for pointing would be in the way too.
  if (teaching.pointWindow != nullptr && ::IsWindow(teaching.pointWindow))
    ::DestroyWindow(teaching.pointWindow);
  teaching.pointWindow = nullptr;
  ::ShowWindow(window, SW_HIDE);
  ::SetTimer(window, STEP_ASIDE_TIMER, CTeachDlg::STEP_ASIDE_MS, nullptr);
}

void lookNow(HWND window, Teaching& teaching) {
  ::KillTimer(window, STEP_ASIDE_TIMER);
  const std::function<void()> look = std::move(teaching.look);
  teaching.look = nullptr;
  if (look) look();
  // Back with what came of the look already drawn, never with the view from before it.
  ::EnableWindow(::GetDlgItem(window, CTeachDlg::TAKE), TRUE);
  redraw(window, teaching);
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  ::BringWindowToTop(window);
}

void onCommand(HWND window, Teaching& teaching, int id, int notification) {
  TeachPresenter& presenter = teaching.presenter;
  switch (id) {
    case CTeachDlg::SCREENS:
      if (notification != CBN_SELCHANGE || teaching.redrawing) return;
      {
        const LRESULT index = ::SendDlgItemMessageW(window, id, CB_GETCURSEL, 0, 0);
        if (index < 0 || index >= static_cast<LRESULT>(std::size(ALL_TEACH_SCREENS))) return;
        presenter.chooseScreen(ALL_TEACH_SCREENS[index]);
      }
      redraw(window, teaching);
      return;
    case CTeachDlg::TAKE:
      stepAsideThen(window, teaching, [window, &teaching] {
        const bool numbers = teaching.presenter.view().wantsNumbers;
        teaching.presenter.takeScreen(numbers ? numberIn(window, CTeachDlg::SCORE) : std::nullopt,
                                      numbers ? numberIn(window, CTeachDlg::TOKENS) : std::nullopt);
      });
      return;
    case CTeachDlg::SKIP:
      presenter.skipScreen();
      redraw(window, teaching);
      return;
    case CTeachDlg::KEEP:
      // The test read after keeping looks at the game too.
      stepAsideThen(window, teaching, [&teaching] { teaching.presenter.keep(); });
      return;
    case CTeachDlg::BUILT_IN:
      presenter.useBuiltInArtwork();
      redraw(window, teaching);
      return;
    case IDCANCEL:
      ::DestroyWindow(window);
      return;
    default:
      return;
  }
}

void fitWindow(HWND window, Teaching& teaching, UINT dpi, POINT corner);

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Teaching* teaching = windowSelf<Teaching>(window, message, lParam);
  switch (message) {
    case WM_COMMAND:
      // A control's command is its click (or the list's choice), not its other notifications.
      if (teaching != nullptr &&
          (lParam == 0 || HIWORD(wParam) == BN_CLICKED || LOWORD(wParam) == CTeachDlg::SCREENS)) {
        onCommand(window, *teaching, LOWORD(wParam), HIWORD(wParam));
      }
      return 0;
    case WM_TIMER:
      if (wParam == STEP_ASIDE_TIMER && teaching != nullptr) lookNow(window, *teaching);
      return 0;
    case WM_DPICHANGED:
      // Moved to a monitor of another scale: the place the system suggests, and everything
      // drawn at that monitor's resolution.
      if (teaching != nullptr) {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        fitWindow(window, *teaching, HIWORD(wParam), {suggested->left, suggested->top});
      }
      return 0;
    case WM_CLOSE:
      ::DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (openOne() == window) openOne() = nullptr;
      if (teaching != nullptr) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (teaching->closed) teaching->closed(window);
        if (teaching->font != nullptr) ::DeleteObject(teaching->font);
        if (teaching->bold != nullptr) ::DeleteObject(teaching->bold);
        delete teaching;
      }
      return 0;
    default:
      break;
  }
  // The dialog manager's default handling: Tab, the mnemonics, Escape for Close.
  return ::DefDlgProcW(window, message, wParam, lParam);
}

// The window's controls, placed in pixels at 96 dots per inch; placeControls scales them to the
// screen's resolution. Each label comes just before its field, so its mnemonic reaches the field.
struct ControlPlace {
  const wchar_t* kind;
  const wchar_t* text;
  DWORD style;
  int x, y, width, height;
  int id;
  bool bold;
};
constexpr int CLIENT_WIDTH = 554, CLIENT_HEIGHT = 560;
// The progress list gives up height, down to this, where the monitor is too short for the whole.
constexpr int PROGRESS_HEIGHT = 200, PROGRESS_LEAST_HEIGHT = 60;
constexpr ControlPlace CONTROLS[] = {
    {L"STATIC",
     L"If Vantro does not see your game, show it each screen below: bring the screen up in the "
     L"browser, then press Take.",
     0, 12, 10, 530, 32, CTeachDlg::INTRO, false},
    {L"STATIC", L"Scree&n:", 0, 12, 52, 100, 18, CTeachDlg::SCREENS_LABEL, false},
    {L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 120, 48, 260, 300,
     CTeachDlg::SCREENS, false},
    {L"STATIC", L"Show:", 0, 12, 80, 100, 18, CTeachDlg::REQUEST_LABEL, false},
    {L"STATIC", L"", 0, 120, 80, 420, 34, CTeachDlg::REQUEST, true},
    {L"STATIC", L"&Score shown:", 0, 12, 122, 100, 18, CTeachDlg::SCORE_LABEL, false},
    {L"EDIT", L"", WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 120, 118, 120, 22, CTeachDlg::SCORE,
     false},
    {L"STATIC", L"T&okens shown:", 0, 12, 150, 100, 18, CTeachDlg::TOKENS_LABEL, false},
    {L"EDIT", L"", WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 120, 146, 120, 22, CTeachDlg::TOKENS,
     false},
    {L"BUTTON", L"&Take", WS_TABSTOP | BS_DEFPUSHBUTTON, 12, 180, 80, 26, CTeachDlg::TAKE, false},
    {L"BUTTON", L"S&kip", WS_TABSTOP, 98, 180, 80, 26, CTeachDlg::SKIP, false},
    {L"BUTTON", L"K&eep what was learned", WS_TABSTOP, 236, 180, 156, 26, CTeachDlg::KEEP, false},
    {L"BUTTON", L"&Use built-in pictures", WS_TABSTOP, 398, 180, 144, 26, CTeachDlg::BUILT_IN,
     false},
    {L"EDIT", L"", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 12, 216,
     530, 90, CTeachDlg::MESSAGE, false},
    {L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 12, 314, 530,
     PROGRESS_HEIGHT, CTeachDlg::PROGRESS, false},
    {L"BUTTON", L"Close", WS_TABSTOP, 450, 522, 92, 26, IDCANCEL, false},
};

int scaled(int pixels, UINT dpi) {
  return ::MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// Sizes the controls and their fonts for `dpi`: at a display scale of 150 % every control and
// its lettering are half as large again, so nothing is cut off or tiny. The progress list is
// `shorter` pixels (at 96 dots per inch) less tall, the Close button as much higher.
void placeControls(HWND window, Teaching& teaching, UINT dpi, int shorter) {
  const HFONT oldFont = teaching.font, oldBold = teaching.bold;
  teaching.font = makeDialogFont(FW_NORMAL, dpi);
  teaching.bold = makeDialogFont(FW_BOLD, dpi);
  for (const ControlPlace& place : CONTROLS) {
    const HWND control = ::GetDlgItem(window, place.id);
    const int y = place.id == IDCANCEL ? place.y - shorter : place.y;
    const int height = place.id == CTeachDlg::PROGRESS ? place.height - shorter : place.height;
    ::MoveWindow(control, scaled(place.x, dpi), scaled(y, dpi), scaled(place.width, dpi),
                 scaled(height, dpi), FALSE);
    ::SendMessageW(control, WM_SETFONT,
                   reinterpret_cast<WPARAM>(place.bold ? teaching.bold : teaching.font), FALSE);
  }
  if (oldFont != nullptr) ::DeleteObject(oldFont);
  if (oldBold != nullptr) ::DeleteObject(oldBold);
  ::InvalidateRect(window, nullptr, TRUE);
}

void makeControls(HWND window) {
  for (const ControlPlace& place : CONTROLS) {
    addControl(window, place.kind, place.text, place.style, place.x, place.y, place.width,
               place.height, place.id, nullptr);
  }
  ::SendDlgItemMessageW(window, CTeachDlg::SCORE, EM_LIMITTEXT, 10, 0);
  ::SendDlgItemMessageW(window, CTeachDlg::TOKENS, EM_LIMITTEXT, 10, 0);
  const HWND screens = ::GetDlgItem(window, CTeachDlg::SCREENS);
  for (const TeachScreen screen : ALL_TEACH_SCREENS) {
    ::SendMessageW(screens, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(toWide(screenName(screen)).c_str()));
  }
}

// The window's outer size around a client area of the given size at 96 dots per inch.
SIZE frameSize(int clientWidth, int clientHeight, UINT dpi) {
  RECT frame{0, 0, scaled(clientWidth, dpi), scaled(clientHeight, dpi)};
  ::AdjustWindowRectExForDpi(&frame, WINDOW_STYLE, FALSE, WINDOW_EX_STYLE, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// Sizes the window and everything in it for `dpi`, its corner near `corner` and the whole of it
// on that monitor's work area: at 200 % on a small screen the progress list gives up height.
void fitWindow(HWND window, Teaching& teaching, UINT dpi, POINT corner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const int room = work.bottom - work.top - frameSize(0, 0, dpi).cy;
  const int roomAt96 = ::MulDiv(room, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi)) - 1;
  const int shorter =
      std::clamp(CLIENT_HEIGHT - roomAt96, 0, PROGRESS_HEIGHT - PROGRESS_LEAST_HEIGHT);
  const SIZE size = frameSize(CLIENT_WIDTH, CLIENT_HEIGHT - shorter, dpi);
  const LONG left = std::clamp(corner.x, work.left, std::max(work.left, work.right - size.cx));
  const LONG top = std::clamp(corner.y, work.top, std::max(work.top, work.bottom - size.cy));
  ::SetWindowPos(window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  placeControls(window, teaching, dpi, shorter);
}

}  // namespace

HWND CTeachDlg::open(std::function<TeachPresenter()> makePresenter,
                     std::function<void(HWND)> closed) {
  if (raiseIfOpen(openOne())) return openOne();
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  registerDialogClass(WINDOW_CLASS, &procedure);
  auto teaching = std::make_unique<Teaching>(makePresenter(), std::move(closed));
  const HWND window = ::CreateWindowExW(WINDOW_EX_STYLE, WINDOW_CLASS, L"Teach Vantro this game",
                                        WINDOW_STYLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, nullptr, nullptr, instance, teaching.get());
  if (window == nullptr) return nullptr;
  Teaching& kept = *teaching.release();  // the window deletes it
  makeControls(window);
  // Sized once it is on its monitor, whose resolution it then knows.
  RECT placed{};
  ::GetWindowRect(window, &placed);
  fitWindow(window, kept, ::GetDpiForWindow(window), {placed.left, placed.top});
  redraw(window, kept);
  openOne() = window;
  ::ShowWindow(window, SW_SHOW);
  ::SetFocus(::GetDlgItem(window, TAKE));
  return window;
}

HWND CTeachDlg::openWindow() {
  return openOne();
}

TeachPresenter* CTeachDlg::presenter() {
  if (openOne() == nullptr) return nullptr;
  Teaching* teaching = teachingOf(openOne());
  return teaching != nullptr ? &teaching->presenter : nullptr;
}

}  // namespace vantro
