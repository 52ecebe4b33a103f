#pragma once

#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

#include "core/app/view/window_layout.h"
#include "core/app/view/window_view.h"
#include "ui/qt/bitmap_btn.h"

namespace vantro {

// The skinned main window: one bitmap (the skin) painted over the whole client area, the four
// bitmap buttons on its button slots and six short status texts drawn straight onto it. The
// client area is the central widget, below the menu bar; all places are client pixels.
class CSkinDialog : public QMainWindow {
  Q_OBJECT

 public:
  explicit CSkinDialog(int skinBitmapId, QWidget* parent = nullptr);

  // Slot 0 the state, 1 the clock, 2 to 5 the statistics. False, and nothing changes, for a
  // slot outside 0..5. With `redraw` only the slot's rectangle is repainted.
  bool setStatusText(int slot, const QString& text, bool redraw = true);
  QString statusText(int slot) const;
  PixelBounds statusRect(int slot) const;

  // The four buttons as the view has them: each button's face (AutoPlay or Stop, Collapse or
  // Expand) and whether it is enabled. A face is loaded only when it changes, so a button under
  // the pointer keeps its hover look.
  void showButtons(const WindowView& view);

  // The status font: `size` points as at 96 dots per inch, whatever the screen's resolution.
  // Arial where installed, else its metric twin Liberation Sans, else DejaVu Sans.
  void createTextFont(const QString& face, int size, bool bold, bool italic);
  const std::optional<QFont>& statusFont() const { return statusFont_; }
  // The font the state line's text was last drawn in: the status font, or a smaller one when the
  // text would not fit its slot in that; none before the first paint.
  const std::optional<QFont>& stateLineFont() const { return stateLineFont_; }

  QWidget* client() const { return client_; }
  QSize clientSize() const { return client_->size(); }
  bool isExpanded() const { return expanded_; }
  int collapseHeight() const { return collapseHeight_; }

  CBitmapBtn& autoPlayButton() { return *autoPlayButton_; }
  CBitmapBtn& playHintButton() { return *playHintButton_; }
  CBitmapBtn& showHintButton() { return *showHintButton_; }
  CBitmapBtn& collapseButton() { return *collapseButton_; }

 protected:
  // Expanded, and the buttons' first bitmaps. The derived window calls it first.
  void OnInitDialog();
  void setExpanded(bool expanded) { expanded_ = expanded; }
  void setCollapseHeight(int height) { collapseHeight_ = height; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintSkin();
  QFont stateLineFontFor(const QString& text) const;
  void layoutStatusSlots();
  void refreshLooks();
  void showButton(CBitmapBtn& button, ButtonFace& shownFace, const ButtonView& view);

  QWidget* client_;
  CBitmapBtn* autoPlayButton_;
  CBitmapBtn* playHintButton_;
  CBitmapBtn* showHintButton_;
  CBitmapBtn* collapseButton_;
  std::optional<QFont> statusFont_;
  std::optional<QFont> stateLineFont_;
  std::array<QString, STATUS_SLOT_COUNT> statusTexts_;
  std::array<PixelBounds, STATUS_SLOT_COUNT> statusRects_{};
  QImage skinBitmap_;
  bool expanded_ = true;
  int collapseHeight_ = 0;
  // The faces the buttons wear now.
  ButtonFace autoPlayFace_ = ButtonFace::AutoPlay;
  ButtonFace showHintFace_ = ButtonFace::ShowHint;
  ButtonFace playHintFace_ = ButtonFace::PlayHint;
  ButtonFace collapseFace_ = ButtonFace::Collapse;
};

}  // namespace vantro
