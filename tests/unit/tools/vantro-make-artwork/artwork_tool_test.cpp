// vantro-make-artwork against the artwork committed under resources/ui/: the program must
// reproduce every file to the byte, and the files must have the sizes and depths the user
// interface loads them with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/image/cx_image.h"
#include "helpers/tool_run.h"
#include "prerequisite.h"
#include "unit/core/config/temp_folder.h"

namespace vantro::testing {
namespace {

namespace fs = std::filesystem;
using test_support::fileContents;

const fs::path COMMITTED = fs::path(VANTRO_SOURCE_DIR) / "resources/ui";

enum class Kind { Bmp24, PngRgba };

struct ExpectedFile {
  std::string name;
  int width;
  int height;
  Kind kind;
};

std::vector<ExpectedFile> expectedFiles() {
  std::vector<ExpectedFile> files = {
      {"156.bmp", 227, 328, Kind::Bmp24},   {"158.bmp", 23, 23, Kind::Bmp24},
      {"128.png", 256, 256, Kind::PngRgba}, {"133.png", 16, 16, Kind::PngRgba},
      {"134.png", 16, 16, Kind::PngRgba},
  };
  for (int id = 138; id <= 164; ++id) {
    if (id == 156 || id == 157 || id == 158) continue;  // skin, not ours, marker
    files.push_back({std::to_string(id) + ".bmp", 98, 30, Kind::Bmp24});
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    files.push_back({folder + "/apps/vantro.png", size, size, Kind::PngRgba});
  }
  return files;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int length) {
  std::uint32_t value = 0;
  for (int i = length - 1; i >= 0; --i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The names of all files below `root`, relative to it.
std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), root).generic_string());
  }
  return names;
}

CxImage loadCommittedBmp(const std::string& name) {
  CxImage image;
  EXPECT_TRUE(image.loadBmpFile(COMMITTED / name)) << name << ": " << image.lastError();
  return image;
}

class ArtworkToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(fs::exists(TOOL),
                                "vantro-make-artwork is not built (it needs Qt 6 Gui)");
  }

  const std::string TOOL = toolPath("vantro-make-artwork");
};

TEST_F(ArtworkToolTest, ReproducesTheCommittedFilesByteForByte) {
  test_support::TempFolder output;
  const ToolRun run = runTool(TOOL, output.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::set<std::string> wanted = {"vantro.desktop"};
  for (const ExpectedFile& file : expectedFiles()) wanted.insert(file.name);
  const std::set<std::string> written = filesBelow(output.path());
  EXPECT_EQ(written, wanted);
  for (const std::string& name : written) {
    const std::string made = fileContents(output.file(name));
    EXPECT_FALSE(made.empty()) << name;
    // A difference means the generator changed without its output being committed again
    // (or fonts or Qt differ from the machine that made them): rerun it into resources/ui.
    EXPECT_TRUE(made == fileContents((COMMITTED / name).string())) << name << " differs";
  }
}

TEST_F(ArtworkToolTest, AnUnwritableOutputFolderFailsWithAMessage) {
  test_support::TempFolder output;
  test_support::writeFile(output.file("blocked"), "a file where a folder must go");
  const ToolRun run = runTool(TOOL, output.file("blocked"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("vantro-make-artwork: cannot write "), std::string::npos) << run.output;
}

// These checks read the committed files, so they also hold where the generator is not built.
TEST(ArtworkFilesTest, HaveTheirSizesAndDepths) {
  for (const ExpectedFile& file : expectedFiles()) {
    SCOPED_TRACE(file.name);
    const std::string bytes = fileContents((COMMITTED / file.name).string());
    if (file.kind == Kind::Bmp24) {
      ASSERT_GE(bytes.size(), 54u);
      EXPECT_EQ(bytes.substr(0, 2), "BM");
      EXPECT_EQ(littleEndian(bytes, 14, 4), 40u);  // plain information header
      EXPECT_EQ(littleEndian(bytes, 18, 4), static_cast<std::uint32_t>(file.width));
      EXPECT_EQ(littleEndian(bytes, 22, 4), static_cast<std::uint32_t>(file.height));
      EXPECT_EQ(littleEndian(bytes, 28, 2), 24u);  // bits per pixel
      EXPECT_EQ(littleEndian(bytes, 30, 4), 0u);   // uncompressed
      const std::size_t stride = (static_cast<std::size_t>(file.width) * 3 + 3) / 4 * 4;
      EXPECT_EQ(bytes.size(), 54 + stride * static_cast<std::size_t>(file.height));
    } else {
      ASSERT_GE(bytes.size(), 33u);
      EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
      EXPECT_EQ(bytes.substr(12, 4), "IHDR");
      EXPECT_EQ(bigEndian(bytes, 16), static_cast<std::uint32_t>(file.width));
      EXPECT_EQ(bigEndian(bytes, 20), static_cast<std::uint32_t>(file.height));
      EXPECT_EQ(bytes[24], 8);  // bits per channel
      EXPECT_EQ(bytes[25], 6);  // red, green, blue and alpha
    }
  }
}

// The marker is drawn with white as the transparent colour: its ground must be pure white and
// the triangle must hold no pure white, or holes and halos would show over the board picture.
TEST(ArtworkFilesTest, HintMarkerIsARedTriangleOnPureWhite) {
  const Bitmap marker = loadCommittedBmp("158.bmp").makeBitmap();
  ASSERT_EQ(marker.width(), 23);
  const std::uint32_t white = rgb(255, 255, 255);
  for (const auto& [x, y] : {std::pair{0, 0}, {22, 0}, {0, 22}, {22, 22}, {11, 22}, {1, 15}}) {
    EXPECT_EQ(marker.pixel(x, y), white) << x << "," << y;
  }
  // Where the display centres it on the hint point, and around that: red.
  for (const auto& [x, y] : {std::pair{12, 12}, {11, 16}, {7, 9}, {16, 9}}) {
    const std::uint32_t colour = marker.pixel(x, y);
    EXPECT_GT(redOf(colour), 150) << x << "," << y;
    EXPECT_LT(greenOf(colour), 120) << x << "," << y;
    EXPECT_LT(blueOf(colour), 120) << x << "," << y;
  }
  // No pale, almost white pixel anywhere: each one is either the ground or clearly coloured.
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 23; ++x) {
      const std::uint32_t colour = marker.pixel(x, y);
      if (colour == white) continue;
      EXPECT_LT(std::min({redOf(colour), greenOf(colour), blueOf(colour)}), 200) << x << "," << y;
    }
  }
}

// The program writes its status texts in pale yellow straight onto the skin; where they go the
// skin must be dark and free of lines, or the texts would not read.
TEST(ArtworkFilesTest, StatusTextsStandOnAPlainDarkGround) {
  const Bitmap skin = loadCommittedBmp("156.bmp").makeBitmap();
  ASSERT_EQ(skin.width(), 227);
  // left, top, right, bottom (outside): slots 2 to 5, then the text rows of slots 0 and 1 up to
  // the status strip's rim.
  const struct {
    int left, top, right, bottom;
  } areas[] = {{9, 190, 111, 203}, {112, 190, 222, 203}, {112, 208, 222, 223},
               {9, 208, 113, 223}, {9, 309, 152, 324},   {168, 309, 222, 324}};
  for (const auto& area : areas) {
    int lowest = 255;
    int highest = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const std::uint32_t colour = skin.pixel(x, y);
        for (const int channel : {redOf(colour), greenOf(colour), blueOf(colour)}) {
          lowest = std::min(lowest, channel);
          highest = std::max(highest, channel);
        }
      }
    }
    EXPECT_LE(highest, 0x30) << "area at " << area.left << "," << area.top;
    EXPECT_LE(highest - lowest, 0x18) << "area at " << area.left << "," << area.top;
  }
}

}  // namespace
}  // namespace vantro::testing
