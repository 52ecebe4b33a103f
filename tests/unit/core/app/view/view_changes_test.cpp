/*
 * Checks viewChanges, which compares the view shown before (none for the first) with the next
 * WindowView and flags each part a front end must redraw: the AutoPlay face, the expanded state,
 * each status slot, topmost and the tray. A first view flags every part except the tray, which it
 * flags only when the view hides the window; a later view flags only the parts whose values
 * differ.
 */
#include "core/app/view/view_changes.h"

#include <gtest/gtest.h>

namespace vantro {
namespace {

// A default view that differs only in being hidden to the tray, so the first-view case can show
// the tray flag being set.
WindowView hiddenView() {
  WindowView view;
  view.hiddenToTray = true;
  return view;
}

// Both front ends redo exactly these parts; the tray is the one part a first view leaves alone
// unless it hides the window.
TEST(ViewChangesTest, AFirstViewRedoesEverythingButLeavesAShownWindowOutOfTheTray) {
  const struct {
    const char* what;
    WindowView view;
    bool tray;
  } cases[] = {{"shown", WindowView{}, false}, {"hidden to the tray", hiddenView(), true}};
  for (const auto& c : cases) {
    const ViewChanges changes = viewChanges(std::nullopt, c.view);
    EXPECT_TRUE(changes.autoPlayFace) << c.what;
    EXPECT_TRUE(changes.expanded) << c.what;
    for (const bool slot : changes.status) EXPECT_TRUE(slot) << c.what;
    EXPECT_TRUE(changes.topmost) << c.what;
    EXPECT_EQ(changes.hiddenToTray, c.tray) << c.what;
  }
}

TEST(ViewChangesTest, ALaterViewRedoesOnlyWhatDiffers) {
  WindowView shown;
  shown.status[0] = "Monitoring game...";
  // Two identical views flag nothing; the AutoPlay face stands in for the other flags here.
  EXPECT_FALSE(viewChanges(shown, shown).autoPlayFace);

  WindowView next = shown;
  next.status[2] = "Games: 1";
  next.autoPlay.enabled = false;  // the face alone decides the AutoPlay button's look
  next.hiddenToTray = true;
  const ViewChanges changes = viewChanges(shown, next);
  EXPECT_FALSE(changes.autoPlayFace);
  EXPECT_FALSE(changes.expanded);
  EXPECT_FALSE(changes.topmost);
  EXPECT_TRUE(changes.hiddenToTray);
  // Only slot 2 changed, so exactly that slot is flagged and every other slot stays false.
  for (std::size_t slot = 0; slot < changes.status.size(); ++slot) {
    EXPECT_EQ(changes.status[slot], slot == 2) << "slot " << slot;
  }

  next = shown;
  next.autoPlay.face = ButtonFace::Stop;
  next.expanded = false;
  next.topmost = true;
  const ViewChanges flipped = viewChanges(shown, next);
  EXPECT_TRUE(flipped.autoPlayFace);
  EXPECT_TRUE(flipped.expanded);
  EXPECT_TRUE(flipped.topmost);
  EXPECT_FALSE(flipped.hiddenToTray);
}

}  // namespace
}  // namespace vantro
