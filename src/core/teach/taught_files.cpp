/*
 * Keeps the artwork a user teaches below the configuration folder and reads it back. Loading walks
 * every teachable piece, decodes its BMP when present and runs taughtTemplateRefusal on it, then
 * keeps smoothed marks only for templates that loaded, then parses the digit-pattern file; each
 * rejected file becomes a line in refused rather than an error. Saving writes the templates, then
 * merges the smoothed list with the one on disk, then the patterns, and stops at the first file
 * that cannot be written.
 */
#include "core/teach/taught_files.h"

#include <cstdlib>
#include <filesystem>

#include "core/config/config_location.h"
#include "core/config/file_text.h"
#include "core/image/cx_image.h"
#include "core/teach/screen_facts.h"
#include "core/teach/teach_pieces.h"

namespace vantro {

namespace {

constexpr const char* TEMPLATES_FOLDER = "templates";
constexpr const char* PATTERNS_FILE = "digit-patterns.txt";
constexpr const char* SMOOTHED_FILE = "smoothed.txt";

// Builds the path from the UTF-8 bytes through u8string, so a folder name outside ASCII is not
// read in the platform's narrow encoding.
std::filesystem::path fsPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// True when every pixel lies within `tolerance` of the top-left pixel on each of red, green and
// blue; with tolerance 8, a first pixel (100, 100, 100) and another at (109, 100, 100) give false.
bool singleColour(const Bitmap& templ, int tolerance) {
  const std::uint32_t first = templ.pixel(0, 0);
  for (int y = 0; y < templ.height(); ++y) {
    for (int x = 0; x < templ.width(); ++x) {
      const std::uint32_t c = templ.pixel(x, y);
      if (std::abs(redOf(c) - redOf(first)) > tolerance ||
          std::abs(greenOf(c) - greenOf(first)) > tolerance ||
          std::abs(blueOf(c) - blueOf(first)) > tolerance)
        return false;
    }
  }
  return true;
}

// The ids the list of smoothed templates names; lines that are not an id are passed over (the
// template they meant is then read as drawn pixel for pixel, and only found where it is).
std::set<int> readSmoothedIds(const std::string& path) {
  std::set<int> ids;
  const FileText file = readFileText(path);
  // A missing or unreadable list yields no ids, so every template then loads as drawn pixel for
  // pixel.
  if (file.status != FileReadStatus::Ok) return ids;
  std::size_t start = 0;
  while (start < file.text.size()) {
    std::size_t end = file.text.find('\n', start);
    if (end == std::string::npos) end = file.text.size();
    std::string line = file.text.substr(start, end - start);
    // Drops the carriage return of a CRLF line end so that the exact comparison below still holds.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // atoi alone would take "012" or "12x" as 12; comparing the line with the id's own text keeps
    // only lines that are exactly a known id.
    if (const TeachPiece* piece = findTeachPiece(std::atoi(line.c_str()));
        piece != nullptr && line == std::to_string(piece->id))
      ids.insert(piece->id);
    start = end + 1;
  }
  return ids;
}

}  // namespace

std::string taughtTemplatePath(const std::string& configFolder, int id) {
  return joinPath(joinPath(configFolder, TEMPLATES_FOLDER), std::to_string(id) + ".bmp");
}

std::string taughtPatternsPath(const std::string& configFolder) {
  return joinPath(joinPath(configFolder, TEMPLATES_FOLDER), PATTERNS_FILE);
}

std::string taughtSmoothedPath(const std::string& configFolder) {
  return joinPath(joinPath(configFolder, TEMPLATES_FOLDER), SMOOTHED_FILE);
}

// The first failing check gives the reason, so a template of the wrong size is reported by its
// size even when it is also a single colour.
std::string taughtTemplateRefusal(int id, const Bitmap& templ) {
  const TeachPiece* piece = findTeachPiece(id);
  if (piece == nullptr) return "Vantro is not taught template " + std::to_string(id);
  if (templ.width() != piece->width || templ.height() != piece->height) {
    return std::to_string(templ.width()) + " x " + std::to_string(templ.height()) +
           " pixels instead of " + std::to_string(piece->width) + " x " +
           std::to_string(piece->height);
  }
  if (singleColour(templ, piece->tolerance)) return "a single colour matches any plain background";
  if (piece->marked && !markingRingSpoils(templ)) return "pure green around its middle";
  return {};
}

TaughtArtwork loadTaughtArtwork(const std::string& configFolder) {
  TaughtArtwork taught;
  if (configFolder.empty()) return taught;
  for (const TeachPiece& piece : teachPieces()) {
    const std::string path = taughtTemplatePath(configFolder, piece.id);
    const FileText file = readFileText(path);
    // A missing file is not a refusal: that piece keeps its built-in artwork.
    if (file.status == FileReadStatus::Missing) continue;
    CxImage image;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.text.data());
    if (file.status != FileReadStatus::Ok || !image.decodeBmp({bytes, file.text.size()})) {
      taught.refused.push_back(path + ": not a readable BMP file");
      continue;
    }
    Bitmap templ = image.makeBitmap();
    if (std::string why = taughtTemplateRefusal(piece.id, templ); !why.empty()) {
      taught.refused.push_back(path + ": " + why);
      continue;
    }
    taught.templates.emplace(piece.id, std::move(templ));
  }
  // Marks are kept only for templates that loaded, so the id of a refused or missing template in
  // the list is dropped.
  for (int id : readSmoothedIds(taughtSmoothedPath(configFolder)))
    if (taught.templates.count(id) > 0) taught.smoothed.insert(id);
  const std::string patternsPath = taughtPatternsPath(configFolder);
  const FileText patterns = readFileText(patternsPath);
  // A missing patterns file is silent; an unreadable one, or text that is not a table, refuses the
  // whole file, while single patterns the parser leaves out are reported one by one and the rest
  // are kept.
  if (patterns.status == FileReadStatus::Ok) {
    std::vector<std::string> refused;
    const auto parsed = parseTaughtPatterns(patterns.text, glyphPatternTable(), refused);
    if (!parsed) {
      taught.refused.push_back(patternsPath + ": not a pattern table");
    } else {
      taught.patterns = *parsed;
      for (const std::string& r : refused) taught.refused.push_back(patternsPath + ": " + r);
    }
  } else if (patterns.status == FileReadStatus::Failed) {
    taught.refused.push_back(patternsPath + ": cannot be read");
  }
  return taught;
}

bool saveTaughtArtwork(const std::string& configFolder, const std::map<int, Bitmap>& templates,
                       const TaughtPatterns& patterns, std::string& error,
                       const std::set<int>& smoothed) {
  const std::string folder = joinPath(configFolder, TEMPLATES_FOLDER);
  if (configFolder.empty() || !createFolders(folder)) {
    error = "cannot create the folder " + folder;
    return false;
  }
  // Each template replaces its file on its own, so a failure part way returns with the earlier
  // templates already written.
  for (const auto& [id, templ] : templates) {
    CxImage image;
    image.createFromBitmap(templ);
    const std::vector<std::uint8_t> bytes = image.encodeBmp();
    const std::string path = taughtTemplatePath(configFolder, id);
    if (!replaceFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
      error = "cannot write " + path;
      return false;
    }
  }
  // Templates kept before and not written now keep their mark.
  const std::string smoothedPath = taughtSmoothedPath(configFolder);
  // Starts from the list on disk and changes only the ids of templates written now; ids in
  // `smoothed` naming no template written are ignored. For example, disk {3, 7}, templates 7 and 9
  // and smoothed {9} give {3, 9}.
  std::set<int> smoothedNow = readSmoothedIds(smoothedPath);
  for (const auto& entry : templates) {
    if (smoothed.count(entry.first) > 0) {
      smoothedNow.insert(entry.first);
    } else {
      smoothedNow.erase(entry.first);
    }
  }
  std::error_code ignored;
  if (smoothedNow.empty()) {
    // remove reports false both on failure and when there was no file, so whether the file is gone
    // is checked afterwards.
    std::filesystem::remove(fsPath(smoothedPath), ignored);
    if (std::filesystem::exists(fsPath(smoothedPath), ignored)) {
      error = "cannot remove " + smoothedPath;
      return false;
    }
  } else {
    std::string lines;
    for (int id : smoothedNow) lines += std::to_string(id) + '\n';
    if (!replaceFileAtomically(smoothedPath, lines)) {
      error = "cannot write " + smoothedPath;
      return false;
    }
  }
  // Empty patterns leave an existing patterns file as it is.
  if (!patterns.empty()) {
    const std::string path = taughtPatternsPath(configFolder);
    if (!replaceFileAtomically(path, formatTaughtPatterns(patterns, glyphPatternTable()))) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

int resetTaughtArtwork(const std::string& configFolder) {
  if (configFolder.empty()) return 0;
  int removed = 0;
  std::error_code ignored;
  for (const TeachPiece& piece : teachPieces()) {
    // remove returns true only when it deleted a file, so the count is of files that existed;
    // errors are ignored and the templates folder itself stays.
    if (std::filesystem::remove(fsPath(taughtTemplatePath(configFolder, piece.id)), ignored))
      ++removed;
  }
  if (std::filesystem::remove(fsPath(taughtPatternsPath(configFolder)), ignored)) ++removed;
  if (std::filesystem::remove(fsPath(taughtSmoothedPath(configFolder)), ignored)) ++removed;
  return removed;
}

void useTaughtTemplates(TemplateStore& store, const TaughtArtwork& taught) {
  for (const auto& [id, templ] : taught.templates)
    store.addTaught(id, templ, taught.smoothed.count(id) > 0);
}

}  // namespace vantro
