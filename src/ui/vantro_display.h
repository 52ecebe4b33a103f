#pragma once

#include <QImage>
#include <QWidget>

#include "core/app/display_model.h"
#include "core/config/options.h"
#include "core/screen/snapshot_records.h"
#include "core/solver/solver_state.h"
#include "ui/trans_bmp.h"

namespace vantro {

// What the board display reads in place when it paints: the pictures of the last read, the
// point the finished search chose, and whether hints are always shown. Owned by the
// application; any of them may be missing (nothing is drawn from it then).
struct DisplaySources {
  const SnapshotRecords* records = nullptr;
  const SolverState* solver = nullptr;
  const Options* options = nullptr;
};

// The panel at the top of the main window: the captured board (or the button the game shows)
// scaled into the skin's display frame, with a red marker on the suggested move. It looks
// transparent by painting the part of the skin it covers as its background.
class VantroDisplay : public QWidget {
  Q_OBJECT

 public:
  // Where the display sits in the main window; its background is the skin from that point.
  static constexpr QPoint SKIN_ORIGIN{DISPLAY_RECT.left, DISPLAY_RECT.top};

  explicit VantroDisplay(QWidget* parent = nullptr);

  void setSources(const DisplaySources& sources) { sources_ = sources; }
  void setBoard(const BoardSnapshot& snapshot);
  void showHint(const MoveList& moves);

  const DisplayModel& model() const { return model_; }
  // What the last paint drew over the background.
  const DisplayModel::Frame& lastFrame() const { return lastFrame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Rect pictureRect() const;
  bool alwaysHint() const;

  DisplaySources sources_;
  DisplayModel model_;
  DisplayModel::Frame lastFrame_;
  QImage skinBackground_;
  CTransBmp markerBitmap_;
};

}  // namespace vantro
