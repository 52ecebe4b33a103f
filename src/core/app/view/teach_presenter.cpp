/*
 * Runs the teaching window: each command changes the presenter's state, then refresh() rebuilds
 * the whole TeachView from that state. A taken picture goes through offer() to the TeachSession.
 * When the session wants a point, a copy waits in pending_ until pointAt() offers it again with
 * the click, and any other command drops it. keep() saves the session's templates and patterns to
 * the configuration folder and useBuiltInArtwork() removes them; both call taughtArtworkChanged_.
 * screen_ advances in ALL_TEACH_SCREENS order to the screens the session still waits for.
 */
#include "core/app/view/teach_presenter.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/teach/taught_files.h"

namespace vantro {

TeachPresenter::TeachPresenter(std::function<Bitmap()> captureGame, std::string configFolder,
                               std::function<void()> taughtArtworkChanged,
                               std::function<std::string()> testRead)
    : captureGame_(std::move(captureGame)),
      configFolder_(std::move(configFolder)),
      taughtArtworkChanged_(std::move(taughtArtworkChanged)),
      testRead_(std::move(testRead)) {
  // Set before refresh so that the first view already shows it.
  message_ = "Bring up each screen of the game as asked, then press Take.";
  refresh();
}

// A screen chosen by hand abandons any point request on the previous picture.
void TeachPresenter::chooseScreen(TeachScreen screen) {
  dropPending();
  screen_ = screen;
  message_.clear();
  refresh();
}

void TeachPresenter::takeScreen(std::optional<std::int64_t> score,
                                std::optional<std::int64_t> tokens) {
  Bitmap picture = captureGame_();
  // An empty capture means no game window was found: nothing is offered and the session is
  // untouched.
  if (picture.empty()) {
    message_ = "No game window was found: open the game in the browser first.";
    refresh();
    return;
  }
  TeachOffer offer;
  offer.screen = screen_;
  offer.capture = std::move(picture);
  offer.score = score;
  offer.tokens = tokens;
  this->offer(std::move(offer));
}

// Clicks made while no screen is pending are ignored. The pending copy is offered again whole,
// with only the point added; it is copied because offer() clears pending_ first.
void TeachPresenter::pointAt(ScreenPoint point) {
  if (!pending_) return;
  TeachOffer again = *pending_;
  again.point = point;
  offer(std::move(again));
}

void TeachPresenter::offer(TeachOffer offer) {
  // Clearing first means an offer that is accepted, or one that asks for nothing, never leaves an
  // old picture waiting.
  dropPending();
  // Kept in case the screen needs pointing at: the session takes its own.
  TeachOffer kept = offer;
  const TeachStep step = session_.offer(std::move(offer));
  message_ = step.message;
  // An accepted offer marks something as unkept and moves on. A rejected offer that wants no point
  // only leaves its message.
  if (step.accepted) {
    unkept_ = true;
    moveToNextWaiting(screen_);
  } else if (step.wants != TeachPointWanted::None) {
    pending_ = std::move(kept);
    wanted_ = step.wants;
  }
  refresh();
}

void TeachPresenter::dropPending() {
  pending_.reset();
  wanted_ = TeachPointWanted::None;
}

void TeachPresenter::skipScreen() {
  dropPending();
  moveToNextWaiting(screen_);
  message_.clear();
  refresh();
}

void TeachPresenter::keep() {
  std::string error;
  // Checked first, so an empty session never writes files.
  if (!session_.learnedAnything()) {
    message_ = "Nothing has been learned yet.";
  } else if (!saveTaughtArtwork(configFolder_, session_.templates(), session_.patterns(), error,
                                session_.smoothedTemplates())) {
    message_ = "Could not keep what was learned: " + error + ".";
  } else {
    unkept_ = false;
    message_ = "Kept. Vantro now reads the game with what it learned.";
    if (taughtArtworkChanged_) taughtArtworkChanged_();
    // The test read runs only after taughtArtworkChanged_ has been told about the kept files.
    if (testRead_) message_ += "\n" + testRead_();
  }
  refresh();
}

void TeachPresenter::useBuiltInArtwork() {
  // The session is replaced as well, so nothing learned earlier can be kept again once the files
  // are gone.
  const int removed = resetTaughtArtwork(configFolder_);
  session_ = TeachSession();
  dropPending();
  unkept_ = false;
  screen_ = TeachScreen::Result;
  // 1 removed file gives "Forgot 1 taught file", and 3 give "Forgot 3 taught files".
  message_ = "Forgot " + std::to_string(removed) + " taught file" + (removed == 1 ? "" : "s") +
             ": Vantro uses its own pictures of the game again.";
  if (taughtArtworkChanged_) taughtArtworkChanged_();
  refresh();
}

void TeachPresenter::moveToNextWaiting(TeachScreen after) {
  const std::vector<TeachScreen> waiting = session_.screensWaiting();
  // With nothing waiting, screen_ stays where it is.
  if (waiting.empty()) return;
  // The next waiting screen in the usual order after this one, else the first.
  const auto* begin = std::begin(ALL_TEACH_SCREENS);
  const auto* end = std::end(ALL_TEACH_SCREENS);
  const auto* here = std::find(begin, end, after);
  // If `after` is not in the list, the search starts at the first screen; otherwise it starts just
  // after `after`. When no waiting screen follows, it falls back to the first screen the session
  // lists. Example: order A, B, C, D, after C, waiting {A, B}: nothing follows C, so screen_
  // becomes A.
  for (const auto* s = here == end ? begin : here + 1; s != end; ++s) {
    if (std::find(waiting.begin(), waiting.end(), *s) != waiting.end()) {
      screen_ = *s;
      return;
    }
  }
  screen_ = waiting.front();
}

void TeachPresenter::refresh() {
  view_.screen = screen_;
  view_.request = std::string(screenRequest(screen_));
  // Only the two result screens use the typed score and tokens.
  view_.wantsNumbers = screen_ == TeachScreen::Result || screen_ == TeachScreen::FacebookResult;
  view_.message = message_;
  view_.progress.clear();
  std::istringstream lines(session_.progressText());
  // progressText is split at newlines, one view line per line of text.
  for (std::string line; std::getline(lines, line);) view_.progress.push_back(line);
  view_.finished = session_.screensWaiting().empty();
  view_.canKeep = unkept_;
  switch (wanted_) {
    case TeachPointWanted::TopLeftBalloon:
      view_.pointRequest = "Click the middle of the top-left balloon in the picture.";
      break;
    case TeachPointWanted::PlayAgain:
      view_.pointRequest = "Click the Play Again button in the picture.";
      break;
    case TeachPointWanted::None:
      view_.pointRequest.clear();
      break;
  }
  // The picture is shown only while a point is wanted; otherwise an empty bitmap clears it.
  view_.picture = pending_ ? pending_->capture : Bitmap();
}

}  // namespace vantro
