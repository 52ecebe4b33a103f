/*
 * Drives the teach dialog through its own widgets, found by type and order or by button text, and
 * checks two things: that it draws what the presenter's view holds, and that it passes edits,
 * clicks and commands back to that presenter. Each test builds a TeachPresenter from a lambda that
 * hands out the test's bitmap, a temporary config folder and a change callback. The first test
 * uses a blank window, where nothing can be read. The second uses a practice result page in
 * inverted colours, which the dialog shows as a picture for the user to click on. When
 * VANTRO_REVIEW_DIR is set, both tests save a screenshot of the dialog there.
 */
#include "ui/qt/dialogs/teach_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "unit/core/config/temp_folder.h"
#include "unit/core/teach/practice_pages.h"

namespace vantro {
namespace {

// Returns the index-th child of type W in the order findChildren yields them, or nullptr when
// there are fewer; the tests rely on that order, with index 0 as the score field and 1 as the
// tokens field.
template <typename W>
W* child(const CTeachDlg& dialog, int index = 0) {
  const auto all = dialog.findChildren<W*>();
  return index < all.size() ? all[index] : nullptr;
}

// Matches a text such as "&Use built-in pictures" against "Use built-in pictures" and returns the
// first match, or nullptr when none matches.
QPushButton* button(const CTeachDlg& dialog, const QString& text) {
  // The texts carry their keyboard mnemonics.
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (QString(b->text()).remove('&') == text) return b;
  return nullptr;
}

TEST(TeachDialogTest, DrawsThePresentersViewAndPassesTheCommandsOn) {
  test_support::TempFolder config;
  Bitmap picture(300, 200);  // a window without the game in it
  int changes = 0;
  // The picture lambda captures by reference, so every take returns this same bitmap; the third
  // argument only counts how often the presenter reports a change.
  CTeachDlg dialog(TeachPresenter([&] { return picture; }, config.path(), [&] { ++changes; }));
  EXPECT_EQ(dialog.windowTitle(), "Teach Vantro this game");
  auto* screens = child<QComboBox>(dialog);
  ASSERT_NE(screens, nullptr);
  // A fresh dialog opens on the "result" screen with both fields enabled, and "Keep what was
  // learned" stays disabled until something has been learned.
  EXPECT_EQ(screens->currentText(), "result");
  auto* score = child<QLineEdit>(dialog, 0);
  auto* tokens = child<QLineEdit>(dialog, 1);
  EXPECT_TRUE(score->isEnabled());
  EXPECT_TRUE(tokens->isEnabled());
  EXPECT_FALSE(button(dialog, "Keep what was learned")->isEnabled());
  EXPECT_EQ(child<QListWidget>(dialog)->count(), 22);

  score->setText("4071");
  tokens->setText("40");
  // With a blank window, taking a picture with both values filled in reports in the text area that
  // the game is "not showing".
  dialog.takeNow();
  EXPECT_TRUE(child<QPlainTextEdit>(dialog)->toPlainText().contains("not showing"));

  // Choosing "board-large" in the combo is written through to the presenter, whose view moves to
  // LargeBoard; the score field is disabled on that screen.
  screens->setCurrentIndex(screens->findText("board-large"));
  EXPECT_FALSE(score->isEnabled());
  EXPECT_EQ(dialog.presenter().view().screen, TeachScreen::LargeBoard);

  // Review picture of the window for the instructions.
  const char* review = std::getenv("VANTRO_REVIEW_DIR");
  // The screenshot is taken only when the variable is set; mkpath creates the folder first so that
  // save has somewhere to write.
  if (review != nullptr) {
    QDir().mkpath(review);
    dialog.grab().save(QString::fromUtf8(review) + "/teach-dialog.png");
  }

  // The button goes to the presenter, which calls the change callback exactly once and then
  // reports in the text area that the user's own pictures are no longer in use.
  button(dialog, "Use built-in pictures")->click();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(child<QPlainTextEdit>(dialog)->toPlainText().contains("own pictures"));
}

// The label showing the screen to point at: the one with a picture in it.
QLabel* pointedPicture(const CTeachDlg& dialog) {
  for (QLabel* l : dialog.findChildren<QLabel*>())
    if (!l->pixmap().isNull()) return l;
  return nullptr;
}

TEST(TeachDialogTest, ShowsTheScreenToPointAtAndHandsTheClickBack) {
  using namespace test_support;
  test_support::TempFolder config;
  // A result screen in colours of the game's own: Vantro cannot place it by itself.
  const Bitmap picture = invertedColours(loadPracticePage("alt-ordinary-result"));
  CTeachDlg dialog(TeachPresenter([&] { return picture; }, config.path(), [] {}));
  dialog.show();
  // The dialog is shown before the take so that isVisible can later tell whether the picture label
  // is on screen.
  EXPECT_EQ(pointedPicture(dialog), nullptr);
  child<QLineEdit>(dialog, 0)->setText("1234567");
  child<QLineEdit>(dialog, 1)->setText("890");
  // After the take the dialog shows the page in a label, scaled so that it is no wider than the
  // source bitmap.
  dialog.takeNow();
  QLabel* shown = pointedPicture(dialog);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_LE(shown->pixmap().width(), picture.width());

  const char* review = std::getenv("VANTRO_REVIEW_DIR");
  if (review != nullptr) {
    QDir().mkpath(review);
    dialog.grab().save(QString::fromUtf8(review) + "/teach-dialog-pointing.png");
  }

  // A click on the Play Again label, where the window shows it.
  const double shrink = static_cast<double>(shown->pixmap().width()) / picture.width();
  QTest::mouseClick(shown, Qt::LeftButton, {},
                    QPoint(static_cast<int>((PAGE_ANCHOR.x + 70) * shrink),
                           static_cast<int>(PAGE_ANCHOR.y * shrink)));
  // The click is handed back to the presenter, which reads the digits and reports so; if the text
  // does not match, the full text is printed to help find the cause.
  EXPECT_TRUE(child<QPlainTextEdit>(dialog)->toPlainText().contains("Digits read back"))
      << child<QPlainTextEdit>(dialog)->toPlainText().toStdString();
  // Once the click is taken, the picture is hidden again and what was learned can be kept.
  EXPECT_FALSE(shown->isVisible());
  EXPECT_TRUE(button(dialog, "Keep what was learned")->isEnabled());
}

}  // namespace
}  // namespace vantro
