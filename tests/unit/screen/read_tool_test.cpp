// The vantro-read program on screenshot files, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/image/cx_image.h"
#include "prerequisite.h"
#include "unit/screen/synthetic_game.h"
#include "unit/support/tool_run.h"

namespace vantro::testing {
namespace {

// Skips when the tool is not built. Each process gets its own scratch folder named by its process
// id, and the folder is removed after every test.
class ReadToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(TOOL), "vantro-read is not built");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  const std::string TOOL = toolPath("vantro-read");
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("vantro_read_tool_" + std::to_string(processId()));
};

// Covers a missing file, text under a .png name and a BMP cut off after three bytes. Each must
// exit with 1 and print one message.
TEST_F(ReadToolTest, FilesItCannotReadGiveOneLineAndExitCodeOne) {
  std::ofstream(dir / "junk.png") << "not an image at all";
  std::ofstream(dir / "truncated.bmp") << "BM\x10";
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {(dir / "missing.png").string(), "vantro-read: cannot open "},
      {(dir / "junk.png").string(), "neither a BMP nor a PNG file"},
      {(dir / "truncated.bmp").string(), (dir / "truncated.bmp").string() + ": "},
  };
  for (const auto& c : cases) {
    const ToolRun run = runTool(TOOL, c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The only newline must be the last character, so the message fits on exactly one line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
  }
}

// --help and -h print a capitalised "Usage:" line and then one indented line per argument, exiting
// 0. An unknown option or no argument prints only the lower-case usage line and exits 1.
TEST_F(ReadToolTest, HelpDescribesEveryArgumentWhileAWrongOptionGetsTheUsage) {
  const struct {
    std::string arguments;
    int exitCode;
  } cases[] = {{"--help", 0}, {"-h", 0}, {"--bogus", 1}, {"", 1}};
  for (const auto& c : cases) {
    const ToolRun run = runTool(TOOL, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    if (c.exitCode == 0) {
      // rfind with position 0 returns 0 only when the output starts with the usage line.
      EXPECT_EQ(run.output.rfind("Usage: vantro-read IMAGE [--facebook] | vantro-read --live\n", 0),
                0u)
          << c.arguments;
      for (const char* argument : {"IMAGE", "--facebook", "--live", "-h, --help"}) {
        EXPECT_NE(run.output.find(std::string("\n  ") + argument), std::string::npos) << argument;
      }
    } else {
      EXPECT_EQ(run.output, "usage: vantro-read IMAGE [--facebook] | vantro-read --live\n")
          << c.arguments;
    }
  }
}

// The play-again button is made of the program's own uniform templates, so the real reader
// finds it in a composed screenshot.
TEST_F(ReadToolTest, ReadsAResultScreenFromABmpFile) {
  TemplateStore templates = syntheticTemplates();
  SyntheticGame game(900, 600, templates);
  game.putPlayAgainButton({400, 300});
  // The composed picture is written to a BMP file so the tool reads it from disk, as it would a
  // user's screenshot.
  CxImage image;
  ASSERT_TRUE(image.createFromBitmap(game.picture()));
  ASSERT_TRUE(image.saveBmpFile(dir / "result.bmp"));

  const ToolRun run = runTool(TOOL, (dir / "result.bmp").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("anchor=400,300\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("layout=button\n"), std::string::npos) << run.output;
  // The expected snapshot line is 71 dots with a single X at index 55.
  std::string snapshot(71, '.');
  snapshot[55] = 'X';
  EXPECT_NE(run.output.find("snapshot=" + snapshot + "\n"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vantro::testing
