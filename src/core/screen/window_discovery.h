#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/geometry.h"
#include "core/platform/desktop.h"
#include "core/screen/game_screen_records.h"

namespace vantro {

// Substrings of window classes that mark shell windows, dialogs, tool windows, docks and
// on-screen displays: such windows never host the game. Tested case-sensitively, in order.
inline constexpr std::string_view EXCLUDED_CLASS_SUBSTRINGS[] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

inline constexpr std::string_view FACEBOOK_TITLE = "Pogo Games on Facebook";
inline constexpr std::string_view STORE_TITLE = "Microsoft Store";

// A candidate must be larger than this (outer rectangle, pixels).
inline constexpr int MIN_CANDIDATE_WIDTH_EXCLUSIVE = 450;
inline constexpr int MIN_CANDIDATE_HEIGHT_EXCLUSIVE = 400;

// How much of a title or class the desktop queries return; longer texts are cut.
inline constexpr std::size_t CANDIDATE_TITLE_LIMIT = 249;
inline constexpr std::size_t CLASS_NAME_LIMIT = 99;
inline constexpr std::size_t SEARCH_TITLE_LIMIT = 16767;

// Substring test, ASCII case-insensitive unless caseSensitive.
bool containsText(std::string_view haystack, std::string_view needle, bool caseSensitive);

// The title test shared by the top-level and child title searches.
struct TitleFilter {
  std::vector<std::string> include;  // every one must occur
  std::vector<std::string> exclude;  // none may occur
  bool caseSensitive = false;

  bool accepts(std::string_view title) const;
};

// Decides which window shows the game. Works only through the desktop interface, so the rule
// can be exercised against a list of fake windows.
class WindowDiscovery {
 public:
  // `ownWindow`, when not 0, is the program's own main window: never a candidate.
  WindowDiscovery(Desktop& desktop, WindowChoiceRecords& records, WindowHandle ownWindow = 0);

  // The program's own windows are never taken for the game; each window registers itself while
  // it exists. Adding 0 or a window twice, or removing one not added, changes nothing.
  void addOwnWindow(WindowHandle window);
  void removeOwnWindow(WindowHandle window);

  // Chooses the game window for this call: sets `gameWindow` (0 on failure) and recomputes
  // facebookHost. `anchor` is (0, 0) while the game area is not located.
  bool findGameWindow(WindowHandle& gameWindow, ScreenPoint anchor);

  // Top-level windows, topmost first, that may show the game.
  std::vector<WindowHandle> collectCandidateWindows();
  bool isCandidate(WindowHandle window);
  // One of the program's own windows: registered, or made by this very process.
  bool isOwnWindow(WindowHandle window);

  // The first visible top-level window (topmost first) whose title passes the filter.
  WindowHandle findTopWindowByTitle(const TitleFilter& filter, bool onlyForeground,
                                    bool skipMinimised);
  // The first child of `parent` with a non-empty title that passes the filter.
  WindowHandle findChildByTitle(WindowHandle parent, const TitleFilter& filter);

  // The top-level window that contains `window` (itself when it is one); 0 for 0.
  WindowHandle topLevelOf(WindowHandle window);

 private:
  bool isDescendantOf(WindowHandle ancestor, WindowHandle window, int depth);

  Desktop& desktop_;
  WindowChoiceRecords& records_;
};

}  // namespace vantro
