#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/view/display_model.h"
#include "core/app/view/front_end.h"
#include "core/app/view/window_view.h"
#include "core/config/options.h"
#include "core/game/decision.h"
#include "core/game/move_list.h"
#include "core/game/snapshot.h"
#include "core/screen/reading.h"

namespace vantro {

// The main window's rules, without any drawing: which texts, button looks and board frame the
// window shows, kept as one WindowView and handed to the front end whenever it changes. Every
// front end draws the same view, so the buttons enable alike and the hint marker blinks alike.
// Only the user-interface thread uses it.
class WindowPresenter {
 public:
  // Whether hints are always shown comes from `options`, which outlives the presenter.
  WindowPresenter(FrontEnd& frontEnd, const Options& options);

  // Status slots 0..5, shown at once. False, and nothing changes, for another slot.
  bool setStatusText(int slot, const std::string& text);
  // AutoPlay shows Stop while auto-play runs and both hint buttons rest; stopped, Play Hint
  // comes back, and Show Hint only in the expanded window. Shown at once.
  void setAutoPlayLook(bool autoPlayOn);
  // Button 1006: collapses the window to its buttons and status strip, or expands it back.
  // Show Hint rests while collapsed or while auto-play runs.
  void OnCollapse();
  void setTopmost(bool topmost);
  void setHiddenToTray(bool hidden);

  // The board display's input, shown by the next present(): one present, one paint of the
  // display, one step of the blink. A hint the user asked for goes when the board it points
  // into changes.
  void setBoard(const Reading& reading);
  // The answer decided from `decidedFrom`: a button's cell, or the point of the cell or item
  // mapped into the board picture (see DisplayModel::showHint).
  void showHint(const Decision& decision, const Reading& decidedFrom);
  // Hands the front end the view if it changed, deciding the board's next frame first when the
  // display was given something since the last present.
  void present();

  const WindowView& view() const { return view_; }
  const DisplayModel& displayModel() const { return model_; }

 private:
  void setExpandedLook(bool expanded);
  void nextBoardFrame();
  void show();
  // The cells as read, for telling whether the board changed.
  std::vector<std::int32_t> cellsRead() const;
  // The display shows the whole grid as read; the fixed board picture stands in only when no
  // grid picture was taken.
  bool showsGrid() const;
  const Rect& shownPictureRect() const;

  FrontEnd& frontEnd_;
  const Options& options_;
  Reading board_;  // the reading the display shows
  DisplayModel model_;
  WindowView view_;
  bool autoPlayOn_ = false;
  bool boardChanged_ = false;
  bool shownOnce_ = false;
  // The marker text and the cells the last hint was given for.
  BoardSnapshot hintText_;
  std::vector<std::int32_t> hintCells_;
  WindowView shown_;
};

}  // namespace vantro
