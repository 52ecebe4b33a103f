/*
 * Works like the view presenter: setters edit one WindowView, and show() hands it over only when
 * it changed. Board data comes from the referenced SnapshotRecords rather than a stored reading,
 * and the hint's target is taken from the solver state when showHint runs. setBoard and showHint
 * only mark boardChanged_; present() builds the frame and shows it.
 */
#include "core/app/window_presenter.h"

#include <stdexcept>

namespace vantro {

// Only references are kept, so the front end, snapshot, solver state and options must outlive the
// presenter.
WindowPresenter::WindowPresenter(FrontEnd& frontEnd, const SnapshotRecords& snapshot,
                                 const SolverState& solver, const Options& options)
    : frontEnd_(frontEnd), snapshot_(snapshot), solver_(solver), options_(options) {}

bool WindowPresenter::setStatusText(int slot, const std::string& text) {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return false;
  view_.status[static_cast<std::size_t>(slot)] = text;
  show();
  return true;
}

void WindowPresenter::setAutoPlayLook(bool autoPlayOn) {
  autoPlayOn_ = autoPlayOn;
  view_.autoPlay.face = autoPlayOn ? ButtonFace::Stop : ButtonFace::AutoPlay;
  // Show Hint needs auto-play stopped and the window expanded.
  view_.showHint.enabled = !autoPlayOn && view_.expanded;
  view_.playHint.enabled = !autoPlayOn;
  show();
}

void WindowPresenter::OnCollapse() {
  const bool collapsing = view_.expanded;
  // This uses the state before the flip. Expanding re-enables Show Hint unless auto-play runs.
  view_.showHint.enabled = !collapsing && !autoPlayOn_;
  view_.expanded = !collapsing;
  setExpandedLook(!collapsing);
}

void WindowPresenter::setExpandedLook(bool expanded) {
  view_.collapse.face = expanded ? ButtonFace::Collapse : ButtonFace::Expand;
  show();
}

void WindowPresenter::setTopmost(bool topmost) {
  view_.topmost = topmost;
  show();
}

void WindowPresenter::setHiddenToTray(bool hidden) {
  view_.hiddenToTray = hidden;
  show();
}

void WindowPresenter::setBoard(const BoardSnapshot& snapshot) {
  // cellsRead() reads snapshot_ as it stands now, not the snapshot passed in. Without AlwaysHint,
  // a change in either the text or the cells clears the hint.
  if (!options_.AlwaysHint && (snapshot != hintText_ || cellsRead() != hintCells_)) {
    model_.clearHint();
  }
  model_.setBoard(snapshot);
  ++view_.board.boardNumber;
  boardChanged_ = true;
}

void WindowPresenter::showHint(const MoveList& moves) {
  // The target is loaded atomically with acquire ordering at the moment of the call.
  model_.showHint(moves, solver_.publishedMove.load(std::memory_order_acquire), shownPictureRect());
  hintText_ = model_.boardText();
  hintCells_ = cellsRead();
  ++view_.board.hintNumber;
  view_.board.hint = moves;
  boardChanged_ = true;
}

std::vector<std::int32_t> WindowPresenter::cellsRead() const {
  std::vector<std::int32_t> cells;
  cells.reserve(snapshot_.screenBoard.size());
  // Objects count as -1, so an object and a colour never compare equal.
  for (const balloon& cell : snapshot_.screenBoard)
    cells.push_back(cell.isObject ? -1 : cell.colour);
  return cells;
}

bool WindowPresenter::showsGrid() const {
  return !snapshot_.gridPicture.empty();
}

const Rect& WindowPresenter::shownPictureRect() const {
  return showsGrid() ? snapshot_.gridPictureRect : snapshot_.boardPictureRect;
}

void WindowPresenter::present() {
  // Without new input, only show() runs.
  if (boardChanged_) nextBoardFrame();
  show();
}

void WindowPresenter::nextBoardFrame() {
  boardChanged_ = false;
  BoardFrame& board = view_.board;
  DisplayModel::Frame frame;
  try {
    frame = model_.nextPaint(options_.AlwaysHint, shownPictureRect());
  } catch (const std::invalid_argument&) {
    // A malformed board text shows the background alone.
    frame = {};
  }
  board.picture = frame.picture;
  board.pictureAt = frame.pictureAt;
  board.drawnSize = frame.boardSize;
  board.marker = frame.marker;
  board.markerAt = frame.markerAt;
  // A new shared bitmap each frame gives a new address, so the view compares unequal and is handed
  // over again.
  board.image.reset();
  if (frame.picture == DisplayModel::Picture::Button) {
    const auto& picture = snapshot_.markerPictures[static_cast<std::size_t>(frame.buttonPosition)];
    // When the marker picture is absent, the image stays empty.
    if (picture) board.image = std::make_shared<const Bitmap>(*picture);
  } else if (frame.picture == DisplayModel::Picture::BoardPicture) {
    board.image = std::make_shared<const Bitmap>(showsGrid() ? snapshot_.gridPicture
                                                             : snapshot_.boardPicture);
  }
}

void WindowPresenter::show() {
  // The first call always hands over the view, even when it equals the default-constructed shown_.
  if (shownOnce_ && view_ == shown_) return;
  shownOnce_ = true;
  shown_ = view_;
  frontEnd_.showView(view_);
}

}  // namespace vantro
