#include "ui/qt/dialogs/teach_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

template <typename W>
W* child(const CTeachDlg& dialog, int index = 0) {
  const auto all = dialog.findChildren<W*>();
  return index < all.size() ? all[index] : nullptr;
}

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
  CTeachDlg dialog(TeachPresenter([&] { return picture; }, config.path(), [&] { ++changes; }));
  EXPECT_EQ(dialog.windowTitle(), "Teach Vantro this game");
  auto* screens = child<QComboBox>(dialog);
  ASSERT_NE(screens, nullptr);
  EXPECT_EQ(screens->currentText(), "result");
  auto* score = child<QLineEdit>(dialog, 0);
  auto* tokens = child<QLineEdit>(dialog, 1);
  EXPECT_TRUE(score->isEnabled());
  EXPECT_TRUE(tokens->isEnabled());
  EXPECT_FALSE(button(dialog, "Keep what was learned")->isEnabled());
  EXPECT_EQ(child<QListWidget>(dialog)->count(), 22);

  score->setText("4071");
  tokens->setText("40");
  dialog.takeNow();
  EXPECT_TRUE(child<QPlainTextEdit>(dialog)->toPlainText().contains("not showing"));

  screens->setCurrentIndex(screens->findText("board-large"));
  EXPECT_FALSE(score->isEnabled());
  EXPECT_EQ(dialog.presenter().view().screen, TeachScreen::LargeBoard);

  // Review picture of the window for the instructions.
  const char* review = std::getenv("VANTRO_REVIEW_DIR");
  if (review != nullptr) {
    QDir().mkpath(review);
    dialog.grab().save(QString::fromUtf8(review) + "/teach-dialog.png");
  }

  button(dialog, "Use built-in pictures")->click();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(child<QPlainTextEdit>(dialog)->toPlainText().contains("own pictures"));
}

}  // namespace
}  // namespace vantro
