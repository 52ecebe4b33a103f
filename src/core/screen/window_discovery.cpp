#include "core/screen/window_discovery.h"

#include <algorithm>
#include <cctype>

namespace vantro {

namespace {

char lowerAscii(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string cut(std::string text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// Window trees are shallow; the bound only keeps a malformed tree from recursing forever.
constexpr int MAX_TREE_DEPTH = 32;

}  // namespace

bool containsText(std::string_view haystack, std::string_view needle, bool caseSensitive) {
  if (caseSensitive) return haystack.find(needle) != std::string_view::npos;
  auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                        [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
  return it != haystack.end() || needle.empty();
}

bool TitleFilter::accepts(std::string_view title) const {
  for (const auto& text : include) {
    if (!containsText(title, text, caseSensitive)) return false;
  }
  for (const auto& text : exclude) {
    if (containsText(title, text, caseSensitive)) return false;
  }
  return true;
}

WindowDiscovery::WindowDiscovery(Desktop& desktop, WindowChoiceRecords& records,
                                 WindowHandle ownWindow)
    : desktop_(desktop), records_(records) {
  addOwnWindow(ownWindow);
}

void WindowDiscovery::addOwnWindow(WindowHandle window) {
  if (window != 0) records_.ownWindows.insert(window);
}

void WindowDiscovery::removeOwnWindow(WindowHandle window) {
  records_.ownWindows.erase(window);
}

bool WindowDiscovery::isOwnWindow(WindowHandle window) {
  // The registered ones alone are not enough: a toolkit may make a window's native window anew
  // under another id after it was registered, and some of the program's windows (menus, system
  // dialogs) are never registered at all.
  return records_.ownWindows.contains(window) || desktop_.isOwnProcessWindow(window);
}

bool WindowDiscovery::isCandidate(WindowHandle window) {
  if (!desktop_.isVisible(window) || desktop_.isMinimised(window)) return false;
  const std::string title = cut(desktop_.windowTitle(window), CANDIDATE_TITLE_LIMIT);
  if (title.empty()) return false;
  const std::string windowClass = cut(desktop_.windowClass(window), CLASS_NAME_LIMIT);
  for (auto excluded : EXCLUDED_CLASS_SUBSTRINGS) {
    if (containsText(windowClass, excluded, true)) return false;
  }
  if (containsText(title, STORE_TITLE, true)) return false;
  // Docks, panels, menus and notifications of an X11 desktop play the part of the shell
  // windows that the class list names on Windows.
  if (desktop_.isDesktopFurniture(window)) return false;
  const PixelBounds r = desktop_.windowRect(window);
  return r.width() > MIN_CANDIDATE_WIDTH_EXCLUSIVE && r.height() > MIN_CANDIDATE_HEIGHT_EXCLUSIVE;
}

std::vector<WindowHandle> WindowDiscovery::collectCandidateWindows() {
  std::vector<WindowHandle> candidates;
  for (WindowHandle window : desktop_.topLevelWindows()) {
    if (isCandidate(window)) candidates.push_back(window);
  }
  return candidates;
}

WindowHandle WindowDiscovery::findTopWindowByTitle(const TitleFilter& filter, bool onlyForeground,
                                                   bool skipMinimised) {
  const WindowHandle foreground = onlyForeground ? desktop_.foregroundWindow() : 0;
  for (WindowHandle window : desktop_.topLevelWindows()) {
    if (!desktop_.isVisible(window)) continue;
    if (skipMinimised && desktop_.isMinimised(window)) continue;
    if (onlyForeground && window != foreground) continue;
    const std::string title = cut(desktop_.windowTitle(window), SEARCH_TITLE_LIMIT);
    if (title.empty()) continue;
    const std::string windowClass = cut(desktop_.windowClass(window), CLASS_NAME_LIMIT);
    if (containsText(windowClass, "ThumbnailClass", true)) continue;
    if (filter.accepts(title)) return window;
  }
  return 0;
}

WindowHandle WindowDiscovery::findChildByTitle(WindowHandle parent, const TitleFilter& filter) {
  for (WindowHandle child : desktop_.childWindows(parent)) {
    const std::string title = cut(desktop_.windowTitle(child), SEARCH_TITLE_LIMIT);
    if (!title.empty() && filter.accepts(title)) return child;
  }
  return 0;
}

bool WindowDiscovery::isDescendantOf(WindowHandle ancestor, WindowHandle window, int depth) {
  if (depth > MAX_TREE_DEPTH) return false;
  for (WindowHandle child : desktop_.childWindows(ancestor)) {
    if (child == window || isDescendantOf(child, window, depth + 1)) return true;
  }
  return false;
}

WindowHandle WindowDiscovery::topLevelOf(WindowHandle window) {
  if (window == 0) return 0;
  // The desktop interface knows no parent link; the top-level ancestor is the top-level window
  // whose tree holds the window.
  const auto topLevels = desktop_.topLevelWindows();
  if (std::find(topLevels.begin(), topLevels.end(), window) != topLevels.end()) return window;
  for (WindowHandle top : topLevels) {
    if (isDescendantOf(top, window, 0)) return top;
  }
  return window;
}

bool WindowDiscovery::findGameWindow(WindowHandle& gameWindow, ScreenPoint anchor) {
  const TitleFilter facebook{{std::string(FACEBOOK_TITLE)}, {}, false};
  records_.facebookHost = findTopWindowByTitle(facebook, false, true) != 0;

  gameWindow = 0;
  const bool located = anchor.x != 0 || anchor.y != 0;
  if (records_.rememberedWindow != 0 && !desktop_.isWindow(records_.rememberedWindow)) {
    // A closed window never comes back: forgotten at once, not only when another window is
    // located, which would otherwise cost the first confirmation of the next game's window.
    // The anchor was the closed window's: this call fails so the search starts over.
    records_.rememberedWindow = 0;
    if (located) return false;
  }
  const WindowHandle remembered = records_.rememberedWindow;
  if (remembered != 0 && desktop_.isWindow(remembered) && desktop_.isVisible(remembered) &&
      !desktop_.isMinimised(remembered)) {
    gameWindow = remembered;
    return true;
  }

  WindowHandle chosen = 0;
  for (WindowHandle candidate : collectCandidateWindows()) {
    if (!isOwnWindow(candidate)) {
      chosen = candidate;
      break;
    }
  }
  if (chosen == 0) return false;
  gameWindow = chosen;

  if (located && records_.rememberedWindow == 0) {
    const DesktopPoint p = desktop_.windowRect(chosen).toDesktop(anchor);
    if (topLevelOf(desktop_.windowFromPoint(p.x, p.y)) == chosen) {
      records_.rememberedWindow = chosen;
    }
  }
  if (located && records_.rememberedWindow != gameWindow) {
    records_.rememberedWindow = 0;
    gameWindow = 0;
    return false;
  }
  return true;
}

}  // namespace vantro
