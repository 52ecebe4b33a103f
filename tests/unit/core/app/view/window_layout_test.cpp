/*
 * Checks the main window's layout arithmetic: where the status texts sit for a client size, what
 * window size a screen resolution calls for, and where the buttons and ticker strip go when the
 * window collapses or expands. The expected numbers are pinned to the skin client of 227 x 328,
 * and every collapsed position is the expanded one moved up by 232 pixels, the same amount the
 * client height falls from 328 to 96.
 */
#include "core/app/view/window_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(WindowLayoutTest, StatusSlotsAtTheSkinSizeAndCollapsed) {
  // Six slots for the skin-sized client; slot 1 ends at x 227, the client's full width.
  const auto full = statusSlotRects(227, 328);
  const std::vector<PixelBounds> expected = {{9, 309, 152, 326},   {168, 309, 227, 324},
                                             {9, 190, 111, 203},   {112, 190, 222, 203},
                                             {112, 208, 222, 223}, {9, 208, 113, 223}};
  for (int slot = 0; slot < STATUS_SLOT_COUNT; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(full[static_cast<std::size_t>(slot)], expected[static_cast<std::size_t>(slot)]);
  }
  // Slots 0 and 1 keep their distance from the bottom edge: each y falls by 232, from 309 to 77
  // and from 326 to 94, while x stays.
  const auto collapsed = statusSlotRects(227, 328 - COLLAPSE_HEIGHT);
  EXPECT_EQ(collapsed[0], (PixelBounds{9, 77, 152, 94}));
  EXPECT_EQ(collapsed[1], (PixelBounds{168, 77, 227, 92}));
}

TEST(WindowLayoutTest, WindowSizeFollowsTheResolution) {
  struct Case {
    int dpiX;
    int dpiY;
    std::optional<PixelSize> expected;
  };
  // Standard 96 dpi, or any pair whose two axes differ, gives nullopt so the skin size stays;
  // equal dpi above 96 gives a taller window in steps, not in proportion: 97 and 120 share 233 x
  // 387, 144 gives 396, and 145 already jumps to the 455 of 192.
  const std::vector<Case> cases = {
      {96, 96, std::nullopt},          {72, 96, std::nullopt},
      {96, 97, std::nullopt},          {120, 120, PixelSize{233, 387}},
      {144, 144, PixelSize{233, 396}}, {192, 192, PixelSize{233, 455}},
      {145, 145, PixelSize{233, 455}}, {97, 97, PixelSize{233, 387}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpiX << " x " << c.dpiY);
    EXPECT_EQ(windowSizeForResolution(c.dpiX, c.dpiY), c.expected);
  }
}

TEST(WindowLayoutTest, CollapseAndExpandMoveTheButtonsAndResizeTheClient) {
  struct Case {
    const char* name;
    PixelSize clientNow;
    bool expandedNow;
    bool expanded;
    WindowLayout expected;
  };
  const WindowLayout skin{{227, 328},          {118, 237, 216, 267}, {11, 237, 109, 267},
                          {11, 270, 109, 300}, {118, 270, 216, 300}, true,
                          {152, 311, 223, 325}};
  // Collapsed keeps every x of the skin layout and moves each y up by 232, for example 237 to 5
  // and 311 to 79.
  const WindowLayout collapsed{{227, 96},         {118, 5, 216, 35},  {11, 5, 109, 35},
                               {11, 38, 109, 68}, {118, 38, 216, 68}, false,
                               {152, 79, 223, 93}};
  // The ticker strip keeps its offset from the bottom-right corner: the client grows by 6 x 59
  // (227 x 328 to 233 x 387) and the strip moves by the same 6 and 59, while the buttons keep
  // their skin places.
  WindowLayout wider = skin;  // a size the resolution gave the window
  wider.client = {233, 387};
  wider.tickerStrip = {158, 370, 229, 384};
  WindowLayout widerCollapsed = collapsed;
  // Collapsed at that resolution the height again falls by 232 (387 to 155) and the strip's y with
  // it (370 to 138).
  widerCollapsed.client = {233, 155};
  widerCollapsed.tickerStrip = {158, 138, 229, 152};
  const std::vector<Case> cases = {
      {"expanded, laid out again", {227, 328}, true, true, skin},
      {"collapsing", {227, 328}, true, false, collapsed},
      {"collapsed, laid out again", {227, 96}, false, false, collapsed},
      {"expanding", {227, 96}, false, true, skin},
      {"collapsing at another resolution", {233, 387}, true, false, widerCollapsed},
      {"expanding at another resolution", {233, 155}, false, true, wider},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases show the collapse height is added or taken away only when expandedNow and expanded
    // differ; laying out again in the same state returns the same layout, and the width is always
    // kept.
    const WindowLayout layout = windowLayout(c.clientNow, c.expandedNow, c.expanded);
    EXPECT_EQ(layout.client, c.expected.client);
    EXPECT_EQ(layout.autoPlay, c.expected.autoPlay);
    EXPECT_EQ(layout.showHint, c.expected.showHint);
    EXPECT_EQ(layout.playHint, c.expected.playHint);
    EXPECT_EQ(layout.collapse, c.expected.collapse);
    EXPECT_EQ(layout.displayShown, c.expected.displayShown);
    EXPECT_EQ(layout.tickerStrip, c.expected.tickerStrip);
  }
}

}  // namespace
}  // namespace vantro
