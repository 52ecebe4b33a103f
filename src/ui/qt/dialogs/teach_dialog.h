#pragma once

#include <QDialog>
#include <functional>

#include "core/app/view/teach_presenter.h"
#include "ui/qt/dialogs/own_window_watch.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vantro {

// "Teach Vantro this game": draws the teaching presenter's view and hands it the user's
// commands, and the user's clicks on a screen it asks to be pointed at. The window steps aside
// (hides) while the game's picture is taken, so that it is never part of it; it is therefore shown,
// not run modally, since hiding ends a modal run.
class CTeachDlg : public QDialog {
  Q_OBJECT

 public:
  CTeachDlg(TeachPresenter presenter, const OwnWindowCallbacks& ownWindows = {},
            QWidget* parent = nullptr);

  TeachPresenter& presenter() { return presenter_; }
  // Takes the picture now, without stepping aside (for tests and screenshots of the window).
  void takeNow();
  // A click on the picture shown for pointing, at a point of the label showing it.
  void clickPicture(QPoint at);

 private:
  void take();
  // Hides the window while `look` looks at the game, then shows it again.
  void stepAsideThen(const std::function<void()>& look);
  void redraw();
  void drawPicture();

  TeachPresenter presenter_;
  QLabel* request_;
  QComboBox* screens_;
  QLineEdit* score_;
  QLineEdit* tokens_;
  QPushButton* takeButton_;
  QPushButton* keepButton_;
  QPlainTextEdit* message_;
  QListWidget* progress_;
  QLabel* pointRequest_;
  QLabel* picture_;
  bool redrawing_ = false;
};

}  // namespace vantro
