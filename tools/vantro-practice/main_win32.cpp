// vantro-practice: the practice game in a Win32 window, drawn with pixels cut from the practice
// page's screenshots and played by the page's rules, so Vantro can be tried (and tested) where
// no browser runs. Its title carries the game's state after " |", as the page's hooks do, with
// the presses that did nothing and where the game's canvas lies on the screen.
//   vantro-practice [QUERY]     QUERY as the page's: "seed=7&layout=facebook&size=small&items=2",
//                               (art=alt for the other artwork), its motion (motion=1 burst=
//                               rise= slide= fade= count=) and overlays (ad= adtime= adclose=
//                               banner= bannercols= still=), plus left=N&top=N for the window's
//                               corner and scale=F for the device scale it draws at, smoothed as a
//                               browser draws
// The title's state also says what moves and covers the game (motion=, moving=, motionPresses=,
// covered= now, overlays= so far, overlayPresses= and overlayPressesSettled=, those on an overlay
// shown 300 ms or more), the scale, and last the canvas's screen corner
// (client=X,Y).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/image/resample.h"
#include "practice_artwork.h"
#include "practice_covers.h"
#include "practice_frame.h"
#include "practice_game.h"
#include "practice_motion.h"

namespace vantro::practice {
namespace {

constexpr const char* WINDOW_CLASS = "VantroPracticeGame";

// Often enough for smooth animations, as a browser's frames come.
constexpr UINT_PTR FRAME_TIMER = 1;
constexpr UINT FRAME_MS = 15;

double clockMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Host {
  PracticeArtwork art;
  std::unique_ptr<PracticeGame> game;
  PracticeMotion motion;
  std::unique_ptr<PracticeCovers> covers;
  double scale = 1.0;
  Bitmap frame;  // at the window's scale
  bool tracking = false;
  bool adClosable = false;  // as last drawn
  std::string title;        // as last set: a moving frame seldom changes it
};

// A window point in the canvas's pixels, as a browser at a device scale gives a page its
// pointer's place.
int toCanvas(int windowPixel, double scale) {
  return static_cast<int>(std::floor(windowPixel / scale));
}
int toWindow(int canvasPixel, double scale) {
  return static_cast<int>(std::lround(canvasPixel * scale));
}

// A plate is linked in as a resource named after its file: "play-ordinary" -> PLAY_ORDINARY.
std::vector<std::uint8_t> readPlate(const std::string& name) {
  std::string id;
  for (const char c : name)
    id += c == '-' ? '_' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  HRSRC found = FindResourceA(nullptr, id.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (!bytes) return {};
  return {bytes, bytes + SizeofResource(nullptr, found)};
}

void showState(HWND window, Host& host) {
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  const char* base = host.game->options().layout == Layout::FACEBOOK
                         ? "Balloon Pop - Pogo Games on Facebook (Vantro practice)"
                         : "Balloon Pop - Vantro practice game";
  std::string shownCovers;
  // The first few, so that a title stays short however long the host runs.
  const auto& history = host.covers->history();
  for (std::size_t n = 0; n < std::min<std::size_t>(history.size(), 8); ++n)
    shownCovers += (n == 0 ? "" : "+") + std::string(coverName(history[n]));
  if (history.size() > 8) shownCovers += "+...";
  char scale[32];
  std::snprintf(scale, sizeof scale, "%g", host.scale);
  const std::string title =
      std::string(base) + " |" + host.game->stateText() +
      ";motion=" + (host.game->options().motion ? "1" : "0") +
      ";moving=" + (host.motion.moving() ? "1" : "0") +
      ";motionPresses=" + std::to_string(host.motion.presses()) +
      ";covered=" + host.covers->coveredText() + ";overlays=" + shownCovers +
      ";overlayPresses=" + std::to_string(host.covers->presses()) +
      ";overlayPressesSettled=" + std::to_string(host.covers->settledPresses()) +
      ";scale=" + scale + ";client=" + std::to_string(corner.x) + "," + std::to_string(corner.y);
  if (title == host.title) return;
  host.title = title;
  SetWindowTextA(window, title.c_str());
}

void redraw(HWND window, Host& host) {
  const double now = clockMs();
  Bitmap canvas = drawMovingFrame(*host.game, host.motion, now, host.art);
  drawCovers(canvas, *host.covers, host.game->options(), now);
  host.frame = host.scale == 1.0 ? std::move(canvas)
                                 : resampleRegion(canvas, {0, 0, canvas.width(), canvas.height()},
                                                  host.scale, ResampleFilter::Triangle);
  InvalidateRect(window, nullptr, FALSE);
  showState(window, host);
}

// One line of an overlay's words, centred on a canvas point, at a canvas font height.
void words(HDC dc, double scale, const char* text, int centreX, int centreY, int height, bool bold,
           COLORREF colour) {
  HFONT font = CreateFontA(-toWindow(height, scale), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
  HGDIOBJ before = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  RECT box{toWindow(centreX - 400, scale), toWindow(centreY - height, scale),
           toWindow(centreX + 400, scale), toWindow(centreY + height, scale)};
  DrawTextA(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, before);
  DeleteObject(font);
}

// The overlays' words over their boxes, where the page's text stands.
void coverWords(HDC dc, const Host& host) {
  const PracticeCovers& covers = *host.covers;
  const double s = host.scale;
  const COLORREF ink = RGB(0x3b, 0x43, 0x52), soft = RGB(0x8d, 0x96, 0xa8);
  if (covers.shown(CoverKind::AD)) {
    words(dc, s, "ADVERTISEMENT", 60, 18, 11, false, soft);
    words(dc, s, "Brightwater Lakeside Cabins", CANVAS_WIDTH / 2, 170, 30, true, ink);
    words(dc, s, "Quiet weekends by the water, from 49 a night.", CANVAS_WIDTH / 2, 220, 16, false,
          ink);
    words(dc, s, "Book before Sunday and the second night is on us.", CANVAS_WIDTH / 2, 244, 16,
          false, ink);
    words(dc, s, "See the cabins", CANVAS_WIDTH / 2, 348, 14, false, ink);
    if (covers.closable(clockMs())) words(dc, s, "Close x", CANVAS_WIDTH - 52, 23, 14, false, ink);
  }
  if (covers.shown(CoverKind::BANNER)) {
    const CoverRect r = coverRect(CoverKind::BANNER, host.game->options());
    const int middle = (r.left + r.right) / 2;
    words(dc, s, "SPONSORED", middle, r.top + 24, 11, false, soft);
    words(dc, s, "Fresh Roast", middle, r.top + 90, 22, true, ink);
    words(dc, s, "Coffee from small", middle, r.top + 140, 14, false, ink);
    words(dc, s, "farms, at your door", middle, r.top + 160, 14, false, ink);
    words(dc, s, "every week.", middle, r.top + 180, 14, false, ink);
    words(dc, s, "Order now", middle, r.bottom - 55, 14, false, ink);
  }
  if (covers.shown(CoverKind::STILL)) {
    words(dc, s, "Still there?", 460, 215, 22, true, ink);
    words(dc, s, "The game waits while you are away.", 460, 248, 14, false, ink);
    words(dc, s, "Keep playing", 387, 299, 14, false, ink);
    words(dc, s, "Leave game", 533, 299, 14, false, ink);
  }
}

// Moves the animations and the overlays on; redraws while anything moves or changed.
void tick(HWND window, Host& host) {
  const double now = clockMs();
  const bool wasMoving = host.motion.moving();
  const bool ended = host.motion.advance(now);
  const bool covered = host.covers->update(now);
  const bool closable = host.covers->closable(now);  // the advertisement's button came
  const bool buttonCame = closable != host.adClosable;
  host.adClosable = closable;
  if (wasMoving || ended || covered || buttonCame) redraw(window, host);
}

void press(HWND window, Host& host, int x, int y) {
  const double now = clockMs();
  if (host.covers->press(x, y, now)) {
    redraw(window, host);
    return;
  }
  if (host.motion.moving()) {
    host.motion.notePress();
    showState(window, host);
    return;
  }
  const PressResult result = host.game->press(x, y);
  if (result == PressResult::PLAY_AGAIN) host.covers->beforeGame(host.game->games() + 1, now);
  if (result == PressResult::POPPED && host.game->options().motion)
    host.motion.startPop(*host.game, now);
  host.game->hover(x, y);
  redraw(window, host);
}

void paint(HWND window, const Host& host) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = host.frame.width();
  info.bmiHeader.biHeight = -host.frame.height();  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(
      dc, 0, 0, static_cast<DWORD>(host.frame.width()), static_cast<DWORD>(host.frame.height()), 0,
      0, 0, static_cast<UINT>(host.frame.height()), host.frame.row(0), &info, DIB_RGB_COLORS);
  if (host.covers->anyShown()) coverWords(dc, host);
  EndPaint(window, &paint);
}

int pointX(LPARAM l) {
  return static_cast<short>(LOWORD(l));
}
int pointY(LPARAM l) {
  return static_cast<short>(HIWORD(l));
}

// The window's game is handed over at its creation and kept in its user data.
LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(l);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* hostOf = reinterpret_cast<Host*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!hostOf) return DefWindowProcA(window, message, w, l);
  Host& host = *hostOf;
  switch (message) {
    case WM_PAINT:
      paint(window, host);
      return 0;
    case WM_LBUTTONDOWN:
      press(window, host, toCanvas(pointX(l), host.scale), toCanvas(pointY(l), host.scale));
      return 0;
    case WM_TIMER:
      if (w == FRAME_TIMER) tick(window, host);
      return 0;
    case WM_MOUSEMOVE:
      if (!host.tracking) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        host.tracking = TrackMouseEvent(&track) != FALSE;
      }
      if (host.game->hover(toCanvas(pointX(l), host.scale), toCanvas(pointY(l), host.scale)))
        redraw(window, host);
      return 0;
    case WM_MOUSELEAVE:
      host.tracking = false;
      if (host.game->hover(-1, -1)) redraw(window, host);
      return 0;
    case WM_MOVE:
      showState(window, host);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, w, l);
  }
}

int run(const std::string& query) {
  Host state;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  const PracticeOptions options = parseOptions(query, static_cast<std::uint32_t>(now % 1000000000));
  state.art = cutArtwork(readPlate, options.art);
  state.game = std::make_unique<PracticeGame>(options);
  state.scale = options.scale;
  const double started = clockMs();
  state.covers = std::make_unique<PracticeCovers>(options, started);
  if (options.motion && state.game->screen() == Screen::RESULT)
    state.motion.startResult(*state.game, started);
  if (state.game->screen() != Screen::RESULT)
    state.covers->beforeGame(state.game->games() + 1, started);

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
  windowClass.lpszClassName = WINDOW_CLASS;
  RegisterClassA(&windowClass);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, resampledLength(CANVAS_WIDTH, state.scale),
             resampledLength(CANVAS_HEIGHT, state.scale)};
  AdjustWindowRect(&outer, style, FALSE);
  HWND window =
      CreateWindowA(WINDOW_CLASS, "Balloon Pop - Vantro practice game", style,
                    options.left.value_or(CW_USEDEFAULT), options.top.value_or(CW_USEDEFAULT),
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                    windowClass.hInstance, &state);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  redraw(window, state);
  SetTimer(window, FRAME_TIMER, FRAME_MS, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace
}  // namespace vantro::practice

int main(int argc, char** argv) {
  try {
    return vantro::practice::run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    MessageBoxA(nullptr, error.what(), "vantro-practice", MB_OK | MB_ICONERROR);
    return 1;
  }
}
