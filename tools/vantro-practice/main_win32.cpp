// vantro-practice: the practice game in a Win32 window, drawn with pixels cut from the practice
// page's screenshots and played by the page's rules, so Vantro can be tried (and tested) where
// no browser runs. Its title carries the game's state after " |", as the page's hooks do, with
// the presses that did nothing and where the game's canvas lies on the screen.
//   vantro-practice [QUERY]     QUERY as the page's: "seed=7&layout=facebook&size=small&items=2",
//                               (art=alt for the other artwork), plus left=N&top=N for the
//                               window's corner
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "practice_artwork.h"
#include "practice_frame.h"
#include "practice_game.h"

namespace vantro::practice {
namespace {

constexpr const char* WINDOW_CLASS = "VantroPracticeGame";

struct Host {
  PracticeArtwork art;
  std::unique_ptr<PracticeGame> game;
  Bitmap frame;
  bool tracking = false;
};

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

void showState(HWND window, const Host& host) {
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  const char* base = host.game->options().layout == Layout::FACEBOOK
                         ? "Balloon Pop - Pogo Games on Facebook (Vantro practice)"
                         : "Balloon Pop - Vantro practice game";
  const std::string title = std::string(base) + " |" + host.game->stateText() +
                            ";client=" + std::to_string(corner.x) + "," + std::to_string(corner.y);
  SetWindowTextA(window, title.c_str());
}

void redraw(HWND window, Host& host) {
  host.frame = drawFrame(*host.game, host.art);
  InvalidateRect(window, nullptr, FALSE);
  showState(window, host);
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
      host.game->press(pointX(l), pointY(l));
      host.game->hover(pointX(l), pointY(l));
      redraw(window, host);
      return 0;
    case WM_MOUSEMOVE:
      if (!host.tracking) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        host.tracking = TrackMouseEvent(&track) != FALSE;
      }
      if (host.game->hover(pointX(l), pointY(l))) redraw(window, host);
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
  state.frame = drawFrame(*state.game, state.art);

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));  // IDC_HAND
  windowClass.lpszClassName = WINDOW_CLASS;
  RegisterClassA(&windowClass);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
  AdjustWindowRect(&outer, style, FALSE);
  HWND window =
      CreateWindowA(WINDOW_CLASS, "Balloon Pop - Vantro practice game", style,
                    options.left.value_or(CW_USEDEFAULT), options.top.value_or(CW_USEDEFAULT),
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                    windowClass.hInstance, &state);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  redraw(window, state);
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
