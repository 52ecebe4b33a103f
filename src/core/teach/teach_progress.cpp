/*
 * Saves a teaching session's accepted offers to a folder and replays them into a session later.
 * Saving writes each capture as a numbered BMP and then one session.txt line per offer, naming its
 * screen, its picture and its optional point, score and tokens. Resuming reads those lines and
 * feeds each rebuilt offer back through the session's offer, collecting each problem as a message
 * instead of stopping.
 */
#include "core/teach/teach_progress.h"

#include <sstream>

#include "core/config/config_location.h"
#include "core/config/file_text.h"
#include "core/image/cx_image.h"

namespace vantro {

namespace {

constexpr const char* SESSION_FILE = "session.txt";

// The number, counted from 1 in accepted order, keeps two offers of one screen from sharing a
// file.
std::string captureName(std::size_t number, TeachScreen screen) {
  return std::to_string(number) + "-" + std::string(screenName(screen)) + ".bmp";
}

}  // namespace

bool saveTeachProgress(const std::string& folder, const TeachSession& session, std::string& error) {
  if (!createFolders(folder)) {
    error = "cannot create the folder " + folder;
    return false;
  }
  std::ostringstream lines;
  std::size_t number = 0;
  for (const TeachOffer& offer : session.acceptedOffers()) {
    CxImage image;
    image.createFromBitmap(offer.capture);
    const std::vector<std::uint8_t> bytes = image.encodeBmp();
    const std::string name = captureName(++number, offer.screen);
    const std::string path = joinPath(folder, name);
    if (!replaceFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
      error = "cannot write " + path;
      return false;
    }
    lines << screenName(offer.screen) << " file=" << name;
    if (offer.point) lines << " point=" << offer.point->x << ',' << offer.point->y;
    if (offer.score) lines << " score=" << *offer.score;
    if (offer.tokens) lines << " tokens=" << *offer.tokens;
    lines << '\n';
  }
  // The session file is written after all pictures, so a failed picture leaves the previous
  // session file as it was; pictures of an earlier, longer save are not removed but go unread.
  const std::string path = joinPath(folder, SESSION_FILE);
  if (!replaceFileAtomically(path, lines.str())) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::vector<std::string> resumeTeachProgress(const std::string& folder, TeachSession& session) {
  std::vector<std::string> problems;
  const FileText text = readFileText(joinPath(folder, SESSION_FILE));
  // No session file, or one that cannot be read, means nothing to resume and no problems.
  if (text.status != FileReadStatus::Ok) return problems;
  std::istringstream lines(text.text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    const auto screen = screenFromName(name);
    if (!screen) {
      problems.push_back("unknown screen \"" + name + "\" in the session");
      continue;
    }
    TeachOffer offer;
    offer.screen = *screen;
    std::string file;
    std::string word;
    while (words >> word) {
      const auto eq = word.find('=');
      // Words without '=' and unknown keys are passed over; a value that does not parse is
      // reported, and the offer goes on without it.
      if (eq == std::string::npos) continue;
      const std::string key = word.substr(0, eq);
      const std::string value = word.substr(eq + 1);
      try {
        if (key == "file") file = value;
        if (key == "score") offer.score = std::stoll(value);
        if (key == "tokens") offer.tokens = std::stoll(value);
        if (key == "point") {
          const auto comma = value.find(',');
          offer.point =
              ScreenPoint{std::stoi(value.substr(0, comma)), std::stoi(value.substr(comma + 1))};
        }
      } catch (...) {
        problems.push_back("unreadable " + key + " in the session");
      }
    }
    CxImage image;
    // Only a plain file name: the session's pictures lie in its own folder.
    if (file.empty() || file.find_first_of("/\\") != std::string::npos) {
      problems.push_back(name + ": no picture named in the session");
      continue;
    }
    const std::string path = joinPath(folder, file);
    if (!image.loadBmpFile(std::filesystem::path(std::u8string(path.begin(), path.end())))) {
      problems.push_back(path + ": " + image.lastError());
      continue;
    }
    offer.capture = image.makeBitmap();
    // Each offer passes the session's own checks again, in file order, so one the session now
    // refuses is reported with its message.
    const TeachStep step = session.offer(std::move(offer));
    if (!step.accepted) problems.push_back(name + ": " + step.message);
  }
  return problems;
}

}  // namespace vantro
