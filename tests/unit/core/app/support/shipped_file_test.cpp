/*
 * Checks that paths through a folder named outside ASCII come back as UTF-8 std::string, both from
 * the shipped-file lookup and in CxImage's error text after a failed load. Each test gets a fresh
 * folder tree under the system temp folder, keyed by the run's random seed, with one help page in
 * it, and the tree is removed afterwards.
 */
#include "core/app/support/shipped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/image/cx_image.h"

namespace vantro {
namespace {

namespace fs = std::filesystem;

// A folder named beyond ASCII, as a user's install or download folder often is.
class NonAsciiFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The literal is split because a \x escape takes every following hex digit, and the next
    // letter is one. u8path reads the bytes as UTF-8 on every platform.
    root_ = fs::temp_directory_path() /
            fs::u8path(
                "vantro-\xC3\x9C"
                "bungsspiel-\xCE\xA9-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears anything left by an earlier run with the same seed.
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share" / "vantro" / "help");
    std::ofstream(root_ / "share" / "vantro" / "help" / "index.html") << "<html></html>";
  }
  void TearDown() override { fs::remove_all(root_); }

  // u8string yields char8_t text, so its bytes are copied into a plain std::string unchanged,
  // staying UTF-8 whatever the system code page.
  std::string utf8(const fs::path& path) const {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }

  fs::path root_;
};

TEST_F(NonAsciiFolderTest, AShippedPageIsFoundAndNamedInUtf8) {
  const std::string found = findReadableFile(
      shippedFileCandidates(utf8(root_ / "bin"), "share/vantro/help", "", "index.html"));
  EXPECT_EQ(fs::u8path(found), (root_ / "share" / "vantro" / "help" / "index.html"));
  // The raw UTF-8 bytes of the folder name must appear in the returned string, so no conversion to
  // a narrow code page took place.
  EXPECT_NE(found.find("\xC3\x9C"
                       "bungsspiel-\xCE\xA9"),
            std::string::npos)
      << found;
}

TEST_F(NonAsciiFolderTest, AnImageThatCannotBeReadIsNamedInUtf8) {
  CxImage image;
  // No such image exists, so the load fails and leaves an error naming the path.
  EXPECT_FALSE(image.loadImageFile(root_ / fs::u8path("\xC3\xA9t\xC3\xA9.png")));
  EXPECT_NE(image.lastError().find("\xC3\x9C"
                                   "bungsspiel-\xCE\xA9"),
            std::string::npos)
      << image.lastError();
  EXPECT_NE(image.lastError().find("\xC3\xA9t\xC3\xA9.png"), std::string::npos);
}

}  // namespace
}  // namespace vantro
