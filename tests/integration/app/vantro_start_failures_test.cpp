// How the vantro program refuses to start on a working display: one line on standard error,
// exit status 1, and no file touched that it was not asked to write.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "prerequisite.h"
#include "support/x_session.h"  // and Xlib, after gtest: Xlib defines None

namespace vantro::integration {
namespace {

const std::filesystem::path VANTRO = std::filesystem::path(VANTRO_BINARY_DIR) / "bin" / "vantro";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(VantroStartFailuresTest, ALogFileThatCannotBeWrittenEndsTheStart) {
  VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(VANTRO), "vantro is not built (needs Qt 6)");
  std::string whyNot;
  const std::unique_ptr<XSession> session = XSession::start({}, whyNot);
  VANTRO_REQUIRE_PREREQUISITE(session, whyNot);
  const std::filesystem::path out = std::filesystem::path(session->tempDir()) / "vantro.out";
  const std::string command = "DISPLAY=" + session->displayName() + " " + VANTRO.string() +
                              " --no-ticker --log /nonexistent-folder/v.log >" + out.string() +
                              " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(readFile(out), "vantro: cannot write the log file /nonexistent-folder/v.log\n");
}

}  // namespace
}  // namespace vantro::integration
