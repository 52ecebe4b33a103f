/*
 * Renders the practice HTML page in headless Chromium and loads its screenshot as a Bitmap. It
 * also pulls the page's state JSON out of the DOM that the same browser run dumps. The screenshot
 * is converted with ImageMagick's convert into a 24-bit BMP that CxImage can load. The constructor
 * checks that the tools are on PATH and creates a private temporary folder, which the destructor
 * removes. render() relies on that folder, so callers check available() first. The JSON helpers
 * are regex searches over flat text rather than a parser: each takes the first match and falls
 * back to -1, an empty string or an empty list.
 */
#include "practice/practice_page.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/image/cx_image.h"

namespace vantro::testing {
namespace {

// The shell's `command -v` exits with status 0 only when the program can be found; its output is
// discarded.
bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Collects the command's whole standard output in 4096-byte chunks until fread returns 0. The exit
// status from pclose is ignored, and a failed popen gives an empty string.
std::string runAndRead(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> chunk{};
  std::size_t n = 0;
  while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), n);
  pclose(pipe);
  return out;
}

// Single quotes keep a path that contains spaces as one shell word.
std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

// Matches `"name":` followed directly by an optional minus sign and digits, with no space after
// the colon; `{"score":1234}` gives 1234. The leading quote in the pattern means a key such as
// "hiscore" does not match "score". A missing field gives -1.
int intField(const std::string& json, const std::string& name) {
  std::smatch m;
  if (std::regex_search(json, m, std::regex("\"" + name + "\":(-?[0-9]+)"))) {
    return std::stoi(m[1].str());
  }
  return -1;
}

// Returns the first string value up to the next double quote, or an empty string when the field is
// absent.
std::string textField(const std::string& json, const std::string& name) {
  std::smatch m;
  if (std::regex_search(json, m, std::regex("\"" + name + "\":\"([^\"]*)\""))) return m[1].str();
  return "";
}

// The outer pattern accepts only an array made wholly of `[x,y]` pairs of non-negative integers
// without spaces, for example `"items":[[10,20],[30,40]]`. Any other form of array leaves the list
// empty.
std::vector<ScreenPoint> pointsField(const std::string& json, const std::string& name) {
  std::vector<ScreenPoint> points;
  std::smatch m;
  if (!std::regex_search(json, m,
                         std::regex("\"" + name + "\":\\[((\\[[0-9]+,[0-9]+\\],?)*)\\]"))) {
    return points;
  }
  // Group 1 is the text between the outer brackets, `[10,20],[30,40]`. The iterator below walks it
  // pair by pair, giving (10,20) and then (30,40).
  const std::string list = m[1].str();
  const std::regex pair("\\[([0-9]+),([0-9]+)\\]");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), pair); it != std::sregex_iterator();
       ++it) {
    points.push_back({std::stoi((*it)[1].str()), std::stoi((*it)[2].str())});
  }
  return points;
}

}  // namespace

// Missing integer fields come out as -1 rather than the struct's default of 0. A missing or
// malformed origin keeps its value-initialised default.
PracticeState parsePracticeState(const std::string& json) {
  PracticeState s;
  s.screen = textField(json, "screen");
  s.board = textField(json, "board");
  s.score = intField(json, "score");
  s.tokens = intField(json, "tokens");
  s.games = intField(json, "games");
  s.pitch = intField(json, "pitch");
  std::smatch m;
  if (std::regex_search(json, m, std::regex("\"origin\":\\[([0-9]+),([0-9]+)\\]"))) {
    s.origin = {std::stoi(m[1].str()), std::stoi(m[2].str())};
  }
  s.items = pointsField(json, "items");
  return s;
}

// Every missing program is listed, joined by ", ", for example "chromium, timeout not found
// (...)". Returning early leaves folder_ empty, so the destructor has nothing to remove.
PracticePage::PracticePage() {
  pagePath_ = std::filesystem::path(VANTRO_SOURCE_DIR) / "practice" / "index.html";
  for (const char* program : {"chromium", "convert", "timeout"}) {
    if (!onPath(program)) missing_ += std::string(missing_.empty() ? "" : ", ") + program;
  }
  if (!missing_.empty()) {
    missing_ += " not found (scripts/deps.sh browser installs them)";
    return;
  }
  std::string pattern =
      (std::filesystem::temp_directory_path() / "vantro-practice-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the string's own buffer, so after success `pattern` holds the
  // real folder name.
  if (mkdtemp(pattern.data()) == nullptr) {
    missing_ = "no temporary folder";
    return;
  }
  folder_ = pattern;
}

PracticePage::~PracticePage() {
  if (!folder_.empty()) {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

// std::to_string prints the scale with six decimals, for example "1.500000". The `timeout -k 5 60`
// prefix sends TERM after 60 seconds and KILL 5 seconds after that. Stderr is discarded, so the
// returned text is only stdout, which is the DOM when --dump-dom is passed.
std::string PracticePage::chromium(const std::string& arguments, double deviceScale) const {
  // Each run has its own profile folder inside ours; `timeout` ends a browser that hangs.
  const std::string command =
      "timeout -k 5 60 chromium --headless --no-sandbox --disable-gpu --no-first-run "
      "--force-device-scale-factor=" +
      std::to_string(deviceScale) +
      " --force-color-profile=srgb --hide-scrollbars "
      "--user-data-dir=" +
      quoted((folder_ / "profile").string()) + " --window-size=" + std::to_string(PRACTICE_WIDTH) +
      "," + std::to_string(PRACTICE_HEIGHT) + " " + arguments + " 2>/dev/null";
  return runAndRead(command);
}

PracticeRender PracticePage::render(const std::string& query, const std::string& reviewName,
                                    double deviceScale) {
  PracticeRender result;
  const std::string url = quoted("file://" + pagePath_.string() + "?" + query);
  const std::filesystem::path png = folder_ / "page.png";
  const std::filesystem::path bmp = folder_ / "page.bmp";
  // Removing the previous screenshot first means the exists check below cannot pass on an image
  // left by an earlier render.
  std::filesystem::remove(png);
  // One browser run gives both the screenshot and the page's DOM after its script ran.
  const std::string dom =
      chromium("--screenshot=" + quoted(png.string()) + " --dump-dom " + url, deviceScale);
  // Every failure path records a non-fatal gtest failure and returns the result as filled so far.
  // For example, after a missing state the picture is set but the state keeps its defaults.
  if (!std::filesystem::exists(png)) {
    ADD_FAILURE() << "Chromium made no screenshot of " << url;
    return result;
  }
  // -alpha off with TrueColor BMP3 yields a 24-bit BMP without an alpha channel.
  const std::string convert = "convert " + quoted(png.string()) +
                              " -alpha off -type TrueColor BMP3:" + quoted(bmp.string());
  if (std::system(convert.c_str()) != 0) {
    ADD_FAILURE() << "convert failed: " << convert;
    return result;
  }
  CxImage image;
  if (!image.loadBmpFile(bmp)) {
    ADD_FAILURE() << "cannot read " << bmp;
    return result;
  }
  result.picture = image.makeBitmap();
  // The review copy overwrites any earlier file with the same name.
  if (!reviewName.empty()) {
    const std::filesystem::path review = std::filesystem::path(VANTRO_BINARY_DIR) / "review";
    std::filesystem::create_directories(review);
    std::filesystem::copy_file(png, review / (reviewName + ".png"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::smatch m;
  // The state is the text of the first `<pre id="vantro-state">` element, up to the first '<'.
  if (!std::regex_search(dom, m, std::regex("<pre id=\"vantro-state\">([^<]*)</pre>"))) {
    ADD_FAILURE() << "no state in the page's DOM for " << url;
    return result;
  }
  result.state = parsePracticeState(m[1].str());
  // The title is optional; without one it stays empty and no failure is recorded.
  if (std::regex_search(dom, m, std::regex("<title>([^<]*)</title>"))) result.title = m[1].str();
  return result;
}

}  // namespace vantro::testing
