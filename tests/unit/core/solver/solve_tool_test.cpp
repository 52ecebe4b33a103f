// The vantro-solve program, run as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "helpers/tool_run.h"
#include "prerequisite.h"

namespace vantro {
namespace {

using testing::ToolRun;

// The path is resolved once; SetUp turns a missing build into an unmet prerequisite rather than a
// failure.
const std::string TOOL = testing::toolPath("vantro-solve");

ToolRun runTool(const std::string& arguments, const std::string& input) {
  return testing::runTool(TOOL, arguments, input);
}

const std::string BOARDS =
    "# two boards\n"
    "3241151351521144121541512515541215234251535215523\n"
    "\n"
    "1245000355300025510004544000441400041210002421000\n";

class SolveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VANTRO_REQUIRE_PREREQUISITE(std::filesystem::exists(TOOL), "vantro-solve is not built");
  }
};

TEST_F(SolveToolTest, PrintsTheFirstMoveOfEveryBoard) {
  // A fixed seed and a playout budget make the output depend on the input alone.
  const ToolRun run = runTool("--seed 5 --budget-playouts 200", BOARDS);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("board=1 line=2 move="), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("board=2 line=4 move="), std::string::npos) << run.output;
}

TEST_F(SolveToolTest, PlaysBoardsToTheEndWithAFixedSignature) {
  const ToolRun first = runTool("--play --seed 5 --budget-playouts 300", BOARDS);
  const ToolRun second = runTool("--play --seed 5 --budget-playouts 300", BOARDS);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("boards=2 mean_left="), std::string::npos) << first.output;
  // The two runs must match byte for byte, summary line included.
  EXPECT_EQ(first.output, second.output);
}

TEST_F(SolveToolTest, TheSignatureIsOneFigureThatFollowsTheSearch) {
  const ToolRun first = runTool("--signature", BOARDS);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  // rfind from position 0 finds the key only at the very start of the output.
  ASSERT_EQ(first.output.rfind("signature=", 0), 0u) << first.output;
  EXPECT_EQ(std::count(first.output.begin(), first.output.end(), '\n'), 1) << first.output;
  // Its defaults are a seed and a playout budget, so it repeats; another budget changes it.
  EXPECT_EQ(runTool("--signature --seed 1 --budget-playouts 1000", BOARDS).output, first.output);
  // A budget of 20 playouts changes the figure, so the signature follows the search itself.
  EXPECT_NE(runTool("--signature --budget-playouts 20", BOARDS).output, first.output);
}

// The numbers after `key=` on every line that has it.
std::vector<int> valuesOf(const std::string& output, const std::string& key) {
  std::vector<int> values;
  for (std::size_t at = output.find(key); at != std::string::npos;
       at = output.find(key, at + key.size())) {
    // A key counts only at the start of the output or after a space or newline, so `left=` does
    // not also match inside `best_left=` or `mean_left=`.
    if (at > 0 && output[at - 1] != ' ' && output[at - 1] != '\n') continue;
    // stoi reads the leading digits and stops at the first character after them.
    values.push_back(std::stoi(output.substr(at + key.size())));
  }
  return values;
}

TEST_F(SolveToolTest, TheExactSolverPrintsTheOptimumOfEveryBoard) {
  const ToolRun first = runTool("--solver exact", BOARDS);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  const std::vector<int> optima = valuesOf(first.output, "optimum=");
  ASSERT_EQ(optima.size(), 2u) << first.output;
  // With the exact solver the best line leaves exactly the optimum on each board.
  EXPECT_EQ(valuesOf(first.output, "best_left="), optima);

  // Whole games end at the optimum, and the same optimum is printed beside them.
  const ToolRun play = runTool("--solver exact --play", BOARDS);
  EXPECT_EQ(play.exitCode, 0) << play.output;
  EXPECT_EQ(valuesOf(play.output, "optimum="), optima) << play.output;
  // Playing each whole game with the exact solver must leave exactly the optimum.
  EXPECT_EQ(valuesOf(play.output, "left="), optima) << play.output;

  // The playout search prints no optimum.
  EXPECT_EQ(
      runTool("--solver playout --seed 5 --budget-playouts 50", BOARDS).output.find("optimum"),
      std::string::npos);
}

TEST_F(SolveToolTest, AnExactSearchOutOfBudgetPrintsWhatItsBestLineLeaves) {
  // A board that leaves at least 3 and needs far more than 1024 positions to prove it.
  const std::string board = "5545113321411212231213213113525315231515225412321\n";
  const ToolRun proof = runTool("--solver exact", board);
  const std::vector<int> optimum = valuesOf(proof.output, "optimum=");
  ASSERT_EQ(optimum.size(), 1u) << proof.output;
  // A budget of 1 playout stops the exact search long before its proof, so no optimum can be
  // printed.
  const ToolRun cut = runTool("--solver exact --budget-playouts 1", board);
  EXPECT_EQ(cut.exitCode, 0) << cut.output;
  EXPECT_NE(cut.output.find("optimum=unknown"), std::string::npos) << cut.output;
  const std::vector<int> left = valuesOf(cut.output, "best_left=");
  ASSERT_EQ(left.size(), 1u) << cut.output;
  // A line found without the proof can only leave as many as the optimum or more.
  EXPECT_GE(left[0], optimum[0]) << "not the goal of 0 the search did not reach";
}

TEST_F(SolveToolTest, MalformedLinesAreNamedAndTheRestStillRuns) {
  const ToolRun run =
      runTool("--seed 5 --budget-playouts 50",
              "123\n" + BOARDS + "12345x2222222222222222222222222222222222222222222\n");
  // A refused line makes the exit code 1, while the boards around it are still solved and printed.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("line 1: a board needs 49 cells"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("line 6: cell 6 is 'x'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("board=2 line=5"), std::string::npos) << run.output;
}

TEST_F(SolveToolTest, BadOptionsExitWithTwo) {
  // Each set is rejected as a whole: a missing or bad value, an unknown option, or options that
  // may not be combined.
  const std::vector<std::string> bad = {"--target 3",
                                        "--budget-ms",
                                        "--budget-ms 0",
                                        "--seed x",
                                        "--frobnicate",
                                        "--budget-ms 5 --budget-playouts 5",
                                        "--play --playouts-per-second",
                                        "--signature --budget-ms 100",
                                        "--solver",
                                        "--solver perfect"};
  // Every rejection must exit with 2 and name the program in its message.
  for (const std::string& arguments : bad) {
    const ToolRun run = runTool(arguments, BOARDS);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.output.find("vantro-solve: "), std::string::npos) << arguments;
  }
  // --help needs no input and exits 0.
  EXPECT_EQ(runTool("--help", "").exitCode, 0);
}

}  // namespace
}  // namespace vantro
