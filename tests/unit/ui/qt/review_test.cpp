// Pictures of the main window in each state, the same states as the Windows front end's review
// pictures, for a person to lay side by side with those. Saved as PNG files into review/qt/ of the
// build tree; drawn on Qt's offscreen platform, so fonts are the machine's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>

#include "fake_controller.h"
#include "helpers/review_views.h"
#include "ui/qt/base_template_dlg.h"
#include "ui/qt/vantro_display.h"

namespace vantro {
namespace {

TEST(ReviewTest, MainWindowInEachState) {
  const QString folder = QStringLiteral(VANTRO_BINARY_DIR "/review/qt");
  ASSERT_TRUE(QDir().mkpath(folder));
  CBaseTemplateDlg dialog;
  test_support::FakeController controller(dialog);
  dialog.setController(&controller);
  dialog.OnInitDialog();
  dialog.show();
  QCoreApplication::processEvents();
  for (const auto& [name, view] : test_support::reviewViews()) {
    dialog.showView(view);
    QCoreApplication::processEvents();
    const QPixmap picture = dialog.grab();
    EXPECT_EQ(dialog.display().frame().marker, view.board.marker) << name;
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(picture.save(folder + "/" + QString::fromStdString(name) + ".png")) << name;
  }
}

}  // namespace
}  // namespace vantro
