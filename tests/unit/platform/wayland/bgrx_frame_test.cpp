#include "platform/wayland/bgrx_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/wayland/wayland_desktop.h"

namespace vantro {
namespace {

// A 3x2 frame whose pixel (x, y) has red 10x+y+1, green 100, blue 200, in the given order, with
// `padding` bytes after each row as compositors leave them.
std::vector<std::uint8_t> sharedBuffer(bool redFirst, std::size_t padding) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto red = static_cast<std::uint8_t>(10 * x + y + 1);
      bytes.insert(bytes.end(), {redFirst ? red : std::uint8_t{200}, 100,
                                 redFirst ? std::uint8_t{200} : red, 0xEE});
    }
    bytes.insert(bytes.end(), padding, 0x55);
  }
  return bytes;
}

TEST(BgrxFrameTest, CopiesEitherChannelOrderAndCropsWithBlackOffTheFrame) {
  for (const bool redFirst : {false, true}) {
    SCOPED_TRACE(redFirst ? "RGBx" : "BGRx");
    const std::vector<std::uint8_t> shared = sharedBuffer(redFirst, 8);
    BgrxFrame frame;
    ASSERT_TRUE(copyIntoFrame(shared.data(), shared.size(), 3, 2, 20, redFirst, frame));
    EXPECT_EQ(frame.stride, 12U);

    const Bitmap whole = cropFrame(frame, {0, 0, 2, 1});
    ASSERT_EQ(whole.width(), 3);
    ASSERT_EQ(whole.height(), 2);
    EXPECT_EQ(whole.pixel(0, 0), rgb(1, 100, 200));
    EXPECT_EQ(whole.pixel(2, 1), rgb(22, 100, 200));

    // Hanging off the top-left corner: what lies outside is black.
    const Bitmap corner = cropFrame(frame, {-1, -1, 0, 0});
    ASSERT_EQ(corner.width(), 2);
    EXPECT_EQ(corner.pixel(0, 0), 0U);
    EXPECT_EQ(corner.pixel(1, 0), 0U);
    EXPECT_EQ(corner.pixel(1, 1), rgb(1, 100, 200));
  }
}

TEST(BgrxFrameTest, NoFrameYetGivesBlackAndShortBuffersAreRefused) {
  const Bitmap none = cropFrame({}, {0, 0, 9, 4});
  EXPECT_EQ(none, Bitmap(10, 5));
  EXPECT_TRUE(cropFrame({}, {5, 5, 4, 4}).empty());

  const std::vector<std::uint8_t> shared = sharedBuffer(false, 0);
  BgrxFrame frame;
  // Rows narrower than the width, and a buffer one byte short of the last row.
  EXPECT_FALSE(copyIntoFrame(shared.data(), shared.size(), 3, 2, 8, false, frame));
  EXPECT_FALSE(copyIntoFrame(shared.data(), shared.size() - 1, 3, 2, 12, false, frame));
  EXPECT_FALSE(copyIntoFrame(nullptr, 0, 3, 2, 12, false, frame));
  EXPECT_TRUE(frame.empty());
}

TEST(WaylandNoticeTest, SaysWhatTheUserIsAskedAndWhatWasRefused) {
  EXPECT_NE(accessNoticeFor(PortalStage::AskingScreen, {}).find("permission to share the screen"),
            std::string::npos);
  EXPECT_NE(accessNoticeFor(PortalStage::AskingPointer, {}).find("permission to use the pointer"),
            std::string::npos);
  EXPECT_NE(accessNoticeFor(PortalStage::PointerRefused, {}).find("hints only"), std::string::npos);
  EXPECT_EQ(accessNoticeFor(PortalStage::Failed, "no screen-sharing portal: x"),
            "The screen is not shared: no screen-sharing portal: x");
  EXPECT_EQ(accessNoticeFor(PortalStage::Ready, {}), "");
}

}  // namespace
}  // namespace vantro
