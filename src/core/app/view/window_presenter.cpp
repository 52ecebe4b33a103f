/*
 * Keeps one WindowView that the setters edit. show() hands it to the front end only when it
 * differs from the one last handed over. Board input goes through setBoard and showHint into the
 * DisplayModel and only sets boardChanged_; the frame itself is built at the next present(). Call
 * setBoard before showHint, because showHint records the cells of the reading held then.
 */
#include "core/app/view/window_presenter.h"

#include <stdexcept>

namespace vantro {

WindowPresenter::WindowPresenter(FrontEnd& frontEnd, const Options& options)
    : frontEnd_(frontEnd), options_(options) {}

bool WindowPresenter::setStatusText(int slot, const std::string& text) {
  if (slot < 0 || slot >= STATUS_SLOT_COUNT) return false;
  view_.status[static_cast<std::size_t>(slot)] = text;
  // An unchanged text compares equal in show(), so the front end is not called.
  show();
  return true;
}

void WindowPresenter::setAutoPlayLook(bool autoPlayOn) {
  autoPlayOn_ = autoPlayOn;
  view_.autoPlay.face = autoPlayOn ? ButtonFace::Stop : ButtonFace::AutoPlay;
  // Both conditions are needed: collapsed and stopped still leaves Show Hint disabled.
  view_.showHint.enabled = !autoPlayOn && view_.expanded;
  view_.playHint.enabled = !autoPlayOn;
  show();
}

void WindowPresenter::OnCollapse() {
  const bool collapsing = view_.expanded;
  // This uses the state before the flip. Collapsing disables Show Hint; expanding enables it
  // unless auto-play runs.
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

void WindowPresenter::setBoard(const Reading& reading) {
  board_ = reading;
  // board_ is replaced first, so cellsRead() sees the new reading. Without AlwaysHint, a change in
  // either the text or the cells since the last showHint clears the hint.
  if (!options_.AlwaysHint && (reading.snapshot != hintText_ || cellsRead() != hintCells_)) {
    model_.clearHint();
  }
  model_.setBoard(reading.snapshot);
  // boardNumber is left out of BoardFrame's equality, so this alone never makes show() hand over a
  // view.
  ++view_.board.boardNumber;
  boardChanged_ = true;
}

void WindowPresenter::showHint(const Decision& decision, const Reading& decidedFrom) {
  const MoveList moves = moveCodes(decision);
  model_.showHint(moves, targetPoint(decision, decidedFrom), shownPictureRect());
  // The text and cells are taken from the current model and board_, which is the last setBoard
  // reading, not from decidedFrom.
  hintText_ = model_.boardText();
  hintCells_ = cellsRead();
  ++view_.board.hintNumber;
  view_.board.hint = moves;
  boardChanged_ = true;
}

std::vector<std::int32_t> WindowPresenter::cellsRead() const {
  std::vector<std::int32_t> cells;
  cells.reserve(board_.screenBoard.size());
  // Objects count as -1, so an object and a colour never compare equal.
  for (const balloon& cell : board_.screenBoard) cells.push_back(cell.isObject ? -1 : cell.colour);
  return cells;
}

bool WindowPresenter::showsGrid() const {
  return !board_.pictures->gridPicture.empty();
}

const Rect& WindowPresenter::shownPictureRect() const {
  return showsGrid() ? board_.pictures->gridPictureRect : board_.pictures->boardPictureRect;
}

void WindowPresenter::present() {
  // Without new input since the last present, no frame is built and only show() runs.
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
  // Each frame makes a new shared bitmap, so its address differs and the view compares unequal
  // even when the pixels are the same.
  board.image.reset();
  if (frame.picture == DisplayModel::Picture::Button) {
    const auto& picture =
        board_.pictures->markerPictures[static_cast<std::size_t>(frame.buttonPosition)];
    // When the marker picture is absent, the image stays empty although picture says Button.
    if (picture) board.image = std::make_shared<const Bitmap>(*picture);
  } else if (frame.picture == DisplayModel::Picture::BoardPicture) {
    board.image = std::make_shared<const Bitmap>(showsGrid() ? board_.pictures->gridPicture
                                                             : board_.pictures->boardPicture);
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
