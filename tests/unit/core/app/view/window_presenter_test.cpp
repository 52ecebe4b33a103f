/*
 * Drives WindowPresenter through PresenterFixture, which supplies records_, options_, published_
 * and a fake window_ whose views vector holds each view it was given, and checks what those views
 * hold: button faces and enabling, when a new view is sent, how the board or a button picture is
 * framed, where the hint marker lands and how long an asked hint stays. setBoard and the hint
 * calls send nothing; a view reaches the window only at present(), and only when it differs from
 * the last one shown.
 */
#include "core/app/view/window_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/screen/board_reader.h"
#include "presenter_fixture.h"
#include "presenter_readings.h"

namespace vantro {
namespace {

class WindowPresenterTest : public test_support::PresenterFixture {
 protected:
  // Every test gets a board picture taken from the inclusive screen rectangle 40,100 to 345,360,
  // hence 306 x 261, and a 40 x 20 Play Again marker picture, so the frames below have images to
  // show.
  WindowPresenterTest() {
    records_.boardPictureRect = {40, 100, 345, 360};
    records_.boardPicture = Bitmap(306, 261);
    records_.markerPictures[POS_PLAY_AGAIN] = Bitmap(40, 20);
  }
  // The latest view the fake window received; call it only after a present has sent one.
  const WindowView& shown() const { return window_.views.back(); }
};

TEST_F(WindowPresenterTest, ShowHintRestsWhileAutoPlayRunsOrTheWindowIsCollapsed) {
  struct Step {
    const char* name;
    void (*act)(WindowPresenter&);
    ButtonFace autoPlay;
    ButtonFace collapse;
    bool expanded;
    bool showHint;
    bool playHint;
  };
  using P = WindowPresenter;
  // Steps run in order on one presenter, each from the state the last left, and OnCollapse
  // toggles; Show Hint is enabled only while the window is expanded and AutoPlay is stopped, Play
  // Hint only while AutoPlay is stopped, and AutoPlay and Collapse stay enabled throughout.
  const std::vector<Step> steps = {
      {"auto-play on", [](P& p) { p.setAutoPlayLook(true); }, ButtonFace::Stop,
       ButtonFace::Collapse, true, false, false},
      {"collapsed", [](P& p) { p.OnCollapse(); }, ButtonFace::Stop, ButtonFace::Expand, false,
       false, false},
      {"expanded while auto-play runs", [](P& p) { p.OnCollapse(); }, ButtonFace::Stop,
       ButtonFace::Collapse, true, false, false},
      {"collapsed again", [](P& p) { p.OnCollapse(); }, ButtonFace::Stop, ButtonFace::Expand, false,
       false, false},
      {"stopped while collapsed", [](P& p) { p.setAutoPlayLook(false); }, ButtonFace::AutoPlay,
       ButtonFace::Expand, false, false, true},
      {"expanded", [](P& p) { p.OnCollapse(); }, ButtonFace::AutoPlay, ButtonFace::Collapse, true,
       true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(presenter_);
    const WindowView& view = shown();
    EXPECT_EQ(view.autoPlay.face, s.autoPlay);
    EXPECT_EQ(view.collapse.face, s.collapse);
    EXPECT_EQ(view.expanded, s.expanded);
    EXPECT_EQ(view.showHint.enabled, s.showHint);
    EXPECT_EQ(view.playHint.enabled, s.playHint);
    EXPECT_TRUE(view.autoPlay.enabled);
    EXPECT_TRUE(view.collapse.enabled);
  }
}

// Disabled is decided first; among enabled buttons pressed beats hover, so a pressed button looks
// pressed whether or not the mouse is over it.
TEST(ButtonLookTest, DisabledWinsOverPressedAndHover) {
  struct Case {
    bool enabled, pressed, hovered;
    ButtonLookState look;
  };
  const std::vector<Case> cases = {
      {true, false, false, ButtonLookState::Normal},
      {true, false, true, ButtonLookState::Hover},
      {true, true, true, ButtonLookState::Pressed},
      {true, true, false, ButtonLookState::Pressed},
      {false, false, true, ButtonLookState::Disabled},
      {false, true, true, ButtonLookState::Disabled},
      {false, false, false, ButtonLookState::Disabled},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buttonLookState(c.enabled, c.pressed, c.hovered), c.look)
        << c.enabled << c.pressed << c.hovered;
  }
}

// setStatusText returns true for a valid slot even when the text is unchanged and false for slot 6
// or -1, which send nothing; the repeated text and the topmost call before one present still yield
// a single view.
TEST_F(WindowPresenterTest, AViewIsShownOnlyWhenItChanged) {
  EXPECT_TRUE(presenter_.setStatusText(0, "Monitoring game..."));
  EXPECT_TRUE(presenter_.setStatusText(0, "Monitoring game..."));
  presenter_.setTopmost(false);
  presenter_.present();
  EXPECT_EQ(window_.views.size(), 1u);
  EXPECT_EQ(shown().status[0], "Monitoring game...");
  EXPECT_FALSE(presenter_.setStatusText(6, "x"));
  EXPECT_FALSE(presenter_.setStatusText(-1, "x"));
  EXPECT_EQ(window_.views.size(), 1u);
}

// WindowView equality leaves out the board and hint counters and the hint's moves, and compares
// what is drawn: the marker, its place, the picture, the drawn size and the status texts, so only
// changes of these make present send a view.
TEST(WindowViewTest, OnlyWhatIsDrawnMakesAViewNew) {
  struct Case {
    const char* what;
    void (*change)(WindowView&);
    bool same;
  };
  const Case cases[] = {
      {"another board read", [](WindowView& v) { ++v.board.boardNumber; }, true},
      {"another answer", [](WindowView& v) { ++v.board.hintNumber; }, true},
      {"the answer's moves", [](WindowView& v) { v.board.hint = {ACT_AT_POINT}; }, true},
      {"the marker", [](WindowView& v) { v.board.marker = !v.board.marker; }, false},
      {"the marker's place", [](WindowView& v) { v.board.markerAt.x += 1; }, false},
      {"the picture", [](WindowView& v) { v.board.image = std::make_shared<Bitmap>(); }, false},
      {"the picture's size", [](WindowView& v) { v.board.drawnSize.width += 1; }, false},
      {"a status text", [](WindowView& v) { v.status[1] = "x"; }, false},
  };
  for (const Case& c : cases) {
    WindowView changed;
    c.change(changed);
    EXPECT_EQ(changed == WindowView(), c.same) << c.what;
  }
}

// With AlwaysHint on the marker blinks, one step per present that sends a view. The hint at screen
// 193,230 lies at 153,130 in the 306 x 261 picture; the picture is drawn at 188 x 160, both axes
// scaled by about 0.61, and the marker's top-left lies 12 up and left of its centre 105,85.
TEST_F(WindowPresenterTest, TheBoardIsShownAtTheNextPresentWithOneBlinkStepPerPresent) {
  options_.AlwaysHint = true;
  published_ = ScreenPoint{40 + 153, 100 + 130};
  presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
  test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
  EXPECT_TRUE(window_.views.empty()) << "nothing before the present";
  presenter_.present();
  ASSERT_EQ(window_.views.size(), 1u);
  const BoardFrame first = shown().board;
  EXPECT_EQ(first.picture, DisplayModel::Picture::BoardPicture);
  ASSERT_NE(first.image, nullptr);
  EXPECT_EQ(first.image->width(), 306);
  EXPECT_EQ(first.drawnSize, (PixelSize{188, 160}));
  EXPECT_TRUE(first.marker);
  EXPECT_EQ(first.markerAt, (ScreenPoint{105 - 12, 85 - 12}));
  EXPECT_EQ(first.hint, MoveList{ACT_AT_POINT});

  presenter_.present();
  EXPECT_EQ(window_.views.size(), 1u) << "no new input, no new frame";
  // A second reading and hint take both counters to 2, and this present is the blink's second
  // step.
  presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
  test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
  presenter_.present();
  EXPECT_FALSE(shown().board.marker) << "the blink's dark half";
  EXPECT_EQ(shown().board.boardNumber, 2);
  EXPECT_EQ(shown().board.hintNumber, 2);
}

TEST_F(WindowPresenterTest, TheWholeGridIsShownUndistortedWithTheHintOnItsCell) {
  options_.AlwaysHint = false;  // no blink: the marker is on at every present
  // Two cell pitches check that the whole 7 x 7 grid picture is shown square at any scale; the
  // hint is published six pitches right and down from first, the last cell, so the marker's centre
  // must fall in the last seventh of the drawn picture on both axes.
  for (const int pitch : {45, 35}) {
    SCOPED_TRACE(pitch);
    const ScreenPoint first{100, 150};
    records_.gridPictureRect = gridRectAround(first, pitch);
    records_.gridPicture = Bitmap(7 * pitch, 7 * pitch);
    published_ = ScreenPoint{first.x + 6 * pitch, first.y + 6 * pitch};
    presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
    test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
    presenter_.present();

    const BoardFrame& board = shown().board;
    ASSERT_NE(board.image, nullptr);
    EXPECT_EQ(board.image->width(), 7 * pitch) << "all seven columns";
    EXPECT_EQ(board.image->height(), 7 * pitch) << "all seven rows";
    EXPECT_NEAR(board.drawnSize.width, board.drawnSize.height, 1) << "a square grid stays square";
    ASSERT_TRUE(board.marker);
    const int hintX = board.markerAt.x + DisplayModel::MARKER_HALF;
    const int hintY = board.markerAt.y + DisplayModel::MARKER_HALF;
    EXPECT_GT(hintX, board.pictureAt.x + board.drawnSize.width * 6 / 7);
    EXPECT_LT(hintX, board.pictureAt.x + board.drawnSize.width);
    EXPECT_GT(hintY, board.pictureAt.y + board.drawnSize.height * 6 / 7);
    EXPECT_LT(hintY, board.pictureAt.y + board.drawnSize.height);
  }
}

TEST_F(WindowPresenterTest, AnAskedHintStaysUntilTheBoardChangesOrAFewSecondsPass) {
  options_.AlwaysHint = false;
  published_ = ScreenPoint{100, 150};
  // Every cell holds a balloon, so changing one cell's colour below is enough to make the board
  // differ.
  records_.screenBoard.assign(BOARD_CELLS, balloon());
  // One monitor tick: the board read again, shown.
  const auto tick = [this] {
    presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
    presenter_.present();
    return shown().board.marker ? 'M' : '-';
  };
  const auto ask = [this] {
    presenter_.setBoard(test_support::readingOf(records_, BLANK_SNAPSHOT));
    test_support::showHintAt(presenter_, {ACT_AT_POINT}, published_, records_);
    presenter_.present();
    return shown().board.marker ? 'M' : '-';
  };
  // The ask and the first nine ticks show the marker, ten presents in all, and the last two ticks
  // show none.
  std::string drawn(1, ask());
  for (int i = 0; i < 11; ++i) drawn += tick();
  EXPECT_EQ(drawn, "MMMMMMMMMM--") << "five seconds of monitor ticks";

  drawn = std::string(1, ask());
  drawn += tick();
  // Cell 3's new colour makes the next reading differ, which drops the marker at once, before the
  // time has run out.
  records_.screenBoard[3].colour = COLOUR_GREEN;
  drawn += tick();
  EXPECT_EQ(drawn, "MM-") << "the board changed";

  drawn = std::string(1, ask());
  drawn += tick();
  EXPECT_EQ(drawn, "MM") << "a new hint on the new board";
}

// With the Play Again mark set in the board text, the 40 x 20 marker picture is shown at
// PLAY_AGAIN_CELL in place of the board; a text too short to be a snapshot gives no picture and no
// image.
TEST_F(WindowPresenterTest, AButtonOnScreenShowsItsPicture) {
  BoardSnapshot text = BLANK_SNAPSHOT;
  text[POS_PLAY_AGAIN] = MARK_SET;
  presenter_.setBoard(test_support::readingOf(records_, text));
  presenter_.present();
  EXPECT_EQ(shown().board.picture, DisplayModel::Picture::Button);
  ASSERT_NE(shown().board.image, nullptr);
  EXPECT_EQ(shown().board.image->width(), 40);
  EXPECT_EQ(shown().board.pictureAt, DisplayModel::PLAY_AGAIN_CELL);

  presenter_.setBoard(test_support::readingOf(records_, "short"));
  presenter_.present();
  EXPECT_EQ(shown().board.picture, DisplayModel::Picture::None) << "a malformed board text";
  EXPECT_EQ(shown().board.image, nullptr);
}

}  // namespace
}  // namespace vantro
