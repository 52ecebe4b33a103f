// The vantro-read program on screenshot files, run as a user runs it.
#include <gtest/gtest.h>
#include <zlib.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/image/cx_image.h"
#include "helpers/tool_run.h"
#include "prerequisite.h"
#include "synthetic_game.h"

namespace vantro::testing {
namespace {

// A PNG file of the given size with rows of black; `rows` of them are stored, so a file that
// only claims a huge size stays small.
[[maybe_unused]] std::string blackPng(std::uint32_t width, std::uint32_t height,
                                      std::uint32_t rows) {
  // Writes v as four bytes, most significant first, as PNG stores lengths, sizes and CRCs.
  auto putBigEndian = [](std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
  };
  // A PNG chunk: the data length, then type and data, then the CRC-32 of type and data together,
  // with the length left out.
  auto chunk = [&](std::string& out, const std::string& type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    putBigEndian(out,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                  static_cast<uInt>(body.size()))));
  };
  // Each row is one filter byte and three bytes per pixel, all zero. Only `rows` rows are stored,
  // so blackPng(18000, 18000, 1) holds 54001 raw bytes while its header claims 18000 rows.
  const std::string raw(static_cast<std::size_t>(width * 3 + 1) * rows, '\0');
  // compressBound gives the worst-case size; compress2 writes the real compressed length back into
  // size, and resize trims to it.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
  packed.resize(size);
  std::string header;
  putBigEndian(header, width);
  putBigEndian(header, height);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  std::string file = "\x89PNG\r\n\x1a\n";
  chunk(file, "IHDR", header);
  chunk(file, "IDAT", packed);
  chunk(file, "IEND", "");
  return file;
}

class ReadToolTest : public ::testing::Test {
 protected:
  // Each test needs the built tool and gets its own directory, which TearDown removes with
  // everything in it.
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(TOOL), "vantro-read is not built");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A result screen with the play-again button at (400, 300), saved as result.bmp.
  void saveResultScreen() {
    TemplateStore templates = syntheticTemplates();
    SyntheticGame game(900, 600, templates);
    game.putPlayAgainButton({400, 300});
    CxImage image;
    ASSERT_TRUE(image.createFromBitmap(game.picture()));
    ASSERT_TRUE(image.saveBmpFile(resultScreen()));
  }
  std::filesystem::path resultScreen() const { return dir / "result.bmp"; }

  const std::string TOOL = toolPath("vantro-read");
  // processId() is part of the name, so runs with different values never share files.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("vantro_read_tool_" + std::to_string(processId()));
};

// A missing file, a non-image and a truncated BMP each give exit code 1 and the expected message
// fragment. The output's first newline must be its last character, so it is exactly one line.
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
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
  }
}

#ifndef _WIN32
// A directory and a FIFO are refused as not regular files; a FIFO is made here because opening it
// for reading could block. 18000 x 18000 breaks both limits, while 16385 x 1 breaks only the
// per-side one.
TEST_F(ReadToolTest, WhatIsNoImageFileIsRefusedBeforeAnythingIsRead) {
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  std::ofstream(dir / "huge.png", std::ios::binary) << blackPng(18000, 18000, 1);
  std::ofstream(dir / "wide.png", std::ios::binary) << blackPng(16385, 1, 1);
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {dir.string(), "vantro-read: " + dir.string() + " is not a regular file\n"},
      {(dir / "pipe.png").string(),
       "vantro-read: " + (dir / "pipe.png").string() + " is not a regular file\n"},
      {(dir / "huge.png").string(), "vantro-read: " + (dir / "huge.png").string() +
                                        ": the image is too large (18000 x 18000 pixels; at most "
                                        "16384 a side and 33554432 in all)\n"},
      {(dir / "wide.png").string(), "vantro-read: " + (dir / "wide.png").string() +
                                        ": the image is too large (16385 x 1 pixels; at most "
                                        "16384 a side and 33554432 in all)\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = runTool(TOOL, c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_EQ(run.output, c.message);
  }
}

TEST_F(ReadToolTest, RunningOutOfMemoryEndsWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer reserves terabytes of shadow memory up front, so no program of that build
  // starts under the address-space limit this test sets.
  GTEST_SKIP() << "the address-space limit leaves no room for AddressSanitizer's shadow memory";
#endif
  // The largest image allowed, under a limit that the reading cannot live with.
  std::ofstream(dir / "edge.png", std::ios::binary) << blackPng(8192, 4096, 4096);
  // 8192 x 4096 is exactly 33554432 pixels, the largest allowed, and all 4096 rows are stored.
  // ulimit -v caps the shell's address space in KiB before the tool starts. The output must begin
  // with the tool's prefix and end at its only newline.
  const ToolRun run = runTool("ulimit -v 250000; " + TOOL, (dir / "edge.png").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output.rfind("vantro-read: ", 0), 0u) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}
#endif

// --help and -h exit 0 with a usage line first, then each argument on its own line. A wrong option
// or none exits 1 with only the one-line usage.
TEST_F(ReadToolTest, HelpDescribesEveryArgumentWhileAWrongOptionGetsTheUsage) {
  const struct {
    std::string arguments;
    int exitCode;
  } cases[] = {{"--help", 0}, {"-h", 0}, {"--bogus", 1}, {"", 1}};
  for (const auto& c : cases) {
    const ToolRun run = runTool(TOOL, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    if (c.exitCode == 0) {
      EXPECT_EQ(run.output.rfind("Usage: vantro-read IMAGE [--facebook] | vantro-read --live   "
                                 "[--explain] [--config DIR]\n",
                                 0),
                0u)
          << c.arguments;
      for (const char* argument :
           {"IMAGE", "--facebook", "--live", "--explain", "--config", "-h, --help"}) {
        // The "\n  " prefix requires each argument to start a line after two spaces, not just to
        // appear somewhere.
        EXPECT_NE(run.output.find(std::string("\n  ") + argument), std::string::npos) << argument;
      }
    } else {
      EXPECT_EQ(run.output,
                "usage: vantro-read IMAGE [--facebook] | vantro-read --live   [--explain] "
                "[--config DIR]\n")
          << c.arguments;
    }
  }
}

// The play-again button is made of the program's own uniform templates, so the real reader
// finds it in a composed screenshot.
TEST_F(ReadToolTest, ReadsAResultScreenFromABmpFile) {
  // saveResultScreen's ASSERTs return only from that helper, so this stops the test when saving
  // failed.
  ASSERT_NO_FATAL_FAILURE(saveResultScreen());

  const ToolRun run = runTool(TOOL, resultScreen().string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("anchor=400,300\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("layout=button\n"), std::string::npos) << run.output;
  // Only position 55, the play-again marker, is set; all 70 others stay '.'.
  std::string snapshot(71, '.');
  snapshot[55] = 'X';
  EXPECT_NE(run.output.find("snapshot=" + snapshot + "\n"), std::string::npos) << run.output;
}

// For a bug report: which template matched where, and that nothing taught was used when the
// configuration folder holds no taught artwork.
TEST_F(ReadToolTest, ExplainNamesEachMatchAndWhereItsTemplateCameFrom) {
  ASSERT_NO_FATAL_FAILURE(saveResultScreen());
  // An empty configuration folder, so no taught artwork can be found.
  std::filesystem::create_directories(dir / "config");

  const ToolRun run =
      runTool(TOOL, resultScreen().string() + " --explain --config " + (dir / "config").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The match line ends with its source and position; no " taught " appears anywhere, and the
  // digit reader reports built-in.
  EXPECT_NE(run.output.find(" built-in at=400,300\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(" taught "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("digits=built-in\n"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vantro::testing
