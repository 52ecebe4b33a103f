#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"

namespace vantro::testing {

// Where the practice page draws its anchor, in page pixels (see practice/index.html).
inline constexpr ScreenPoint PRACTICE_ANCHOR{352, 400};
inline constexpr int PRACTICE_WIDTH = 920;
inline constexpr int PRACTICE_HEIGHT = 520;

// The page's own account of what it shows (its #vantro-state element).
struct PracticeState {
  std::string screen;
  std::string board;  // 49 cells: '0' empty, '1' to '5' a balloon colour, 'o' a crate
  int score = 0;
  int tokens = 0;
  int games = 0;
  int pitch = 0;
  ScreenPoint origin{};            // centre of the top-left cell
  std::vector<ScreenPoint> items;  // centres of the sand bag tiles
};

// One rendering of the page by headless Chromium, at device pixel ratio 1 unless asked.
struct PracticeRender {
  Bitmap picture;  // the page's pixels, 24-bit, top-down
  PracticeState state;
  std::string title;
};

// Renders the practice page in headless Chromium into a temporary folder of its own, removed by
// the destructor. available() is false, with a reason, when Chromium or ImageMagick is missing.
class PracticePage {
 public:
  PracticePage();
  ~PracticePage();
  PracticePage(const PracticePage&) = delete;
  PracticePage& operator=(const PracticePage&) = delete;

  bool available() const { return missing_.empty(); }
  const std::string& missing() const { return missing_; }

  // Renders the page with the given query (without '?'). `reviewName`, when given, keeps the
  // screenshot as build/review/<reviewName>.png. At a `deviceScale` other than 1 the browser
  // draws the page as a desktop scaled that much does (smoothed), and the picture is that much
  // larger. Fails the calling test on any error.
  PracticeRender render(const std::string& query, const std::string& reviewName = "",
                        double deviceScale = 1.0);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::string chromium(const std::string& arguments, double deviceScale = 1.0) const;

  std::string missing_;
  std::filesystem::path folder_;
  std::filesystem::path pagePath_;
};

// Reads the page's state JSON (only the fields PracticeState holds).
PracticeState parsePracticeState(const std::string& json);

}  // namespace vantro::testing
