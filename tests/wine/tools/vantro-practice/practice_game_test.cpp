// The game found, located and read on the Win32 desktop, and a move played on it: the game is a
// screenshot of the practice page in a host window, which records the clicks it receives.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>

#include "core/config/options.h"
#include "core/image/cx_image.h"
#include "core/platform/pumping_wait.h"
#include "core/play/move_executor.h"
#include "core/play/random_source.h"
#include "core/screen/game_screen.h"
#include "platform/fake/fake_desktop.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_message_pump.h"
#include "prerequisite.h"
#include "wine/platform/win32/host_window.h"

namespace vantro::testing {
namespace {

constexpr ScreenPoint HOST_CORNER{37, 29};

Bitmap practiceShot(const char* name) {
  CxImage image;
  const std::filesystem::path path =
      std::filesystem::path(VANTRO_BINARY_DIR) / "practice-shots" / name;
  return image.loadImageFile(path) ? image.makeBitmap() : Bitmap();
}

// One reader of the game over a desktop, as the application keeps it.
struct Reader {
  explicit Reader(Desktop& desktop)
      : screen(desktop, clock, records),
        executor(desktop, clock, random, screen.located(), screen.ownWindows(), &screen) {}

  // Up to seven calls: six phases cover the window, one more settles the anchor.
  bool locate() {
    for (int call = 0; call < 7; ++call) {
      if (screen.locateGameArea()) return true;
    }
    return false;
  }

  SystemClock clock;
  SeededRandomSource random{11};
  GameScreenRecords records;
  GameScreen screen;
  MoveExecutor executor;
};

// A board as text, one digit per cell (its colour).
std::string boardText(const Board& board) {
  std::string text;
  for (const balloon& cell : board) text += std::to_string(cell.colour);
  return text;
}

struct Read {
  BoardSnapshot snapshot;
  std::string board;
};

Read readWith(Reader& reader) {
  Read read;
  const Reading reading = reader.screen.readSnapshot();
  read.snapshot = reading.snapshot;
  read.board = boardText(reading.screenBoard);
  return read;
}

// The same picture in the in-memory desktop, which the other tests trust.
Read readInMemory(const Bitmap& picture) {
  FakeDesktop desktop;
  desktop.setScreenSize({picture.width() + 1, picture.height() + 1});
  FakeWindow window;
  window.title = "Practice game";
  window.className = "Chromium";
  window.rect = {0, 0, picture.width(), picture.height()};
  window.picture = picture;
  desktop.setFocusedWindow(desktop.addWindow(std::move(window)));
  Reader reader(desktop);
  return reader.locate() ? readWith(reader) : Read{};
}

class PracticeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture = practiceShot("play.png");
    VANTRO_REQUIRE_PREREQUISITE(
        !picture.empty(), "no practice screenshot (scripts/windows.sh makes it with Chromium)");
    host = std::make_unique<HostWindow>(L"Practice game", picture, HOST_CORNER.x, HOST_CORNER.y);
    desktop.setForegroundWindow(Win32Desktop::handleOf(host->handle()));
    wait.waitPumping(300);
  }

  Win32Desktop desktop;
  Win32MessagePump pump;
  SystemClock clock;
  PumpingWait wait{pump, clock};
  Bitmap picture;
  std::unique_ptr<HostWindow> host;
};

TEST_F(PracticeGameTest, GameIsFoundLocatedAndReadAsInMemory) {
  Reader reader(desktop);
  ASSERT_TRUE(reader.locate());
  EXPECT_EQ(reader.screen.gameWindow(), Win32Desktop::handleOf(host->handle()));
  const Read onScreen = readWith(reader);
  const Read inMemory = readInMemory(picture);
  EXPECT_EQ(onScreen.snapshot, inMemory.snapshot);
  EXPECT_EQ(onScreen.board, inMemory.board);
  EXPECT_EQ(onScreen.board.size(), 49u);
  EXPECT_EQ(onScreen.board.find('0'), std::string::npos) << onScreen.board;  // a full board
}

TEST_F(PracticeGameTest, PlayedMoveArrivesAtItsPixel) {
  Reader reader(desktop);
  ASSERT_TRUE(reader.locate());
  ASSERT_TRUE(reader.screen.isGameInForeground());
  host->clearReceived();
  const DesktopPoint before = desktop.cursorPosition();

  const bool autoPlayOn = true;
  const bool singleMoveMode = false;
  const Options options;
  const ScreenPoint target{300, 210};  // game-window coordinates
  // A move is played only on the frame it was decided from: read, as the controller does.
  reader.screen.readSnapshot();
  reader.executor.playMoves(MoveList{ACT_AT_POINT}, target,
                            PlayControls{autoPlayOn, singleMoveMode, options, wait});
  wait.waitPumping(100);

  ASSERT_EQ(host->received().size(), 2u);
  const ReceivedInput down = host->received()[0];
  EXPECT_EQ(down.message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_GE(down.x, target.x - 3);
  EXPECT_LE(down.x, target.x + 2);
  EXPECT_GE(down.y, target.y - 3);
  EXPECT_LE(down.y, target.y + 2);
  EXPECT_EQ(host->received()[1], (ReceivedInput{WM_LBUTTONUP, 0, down.x, down.y}));
  EXPECT_EQ(desktop.cursorPosition(), before);
}

}  // namespace
}  // namespace vantro::testing
