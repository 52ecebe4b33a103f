#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/teach/teach_session.h"

namespace vantro {

// What the "Teach Vantro this game" window shows; the whole of it, redrawn after each command.
struct TeachView {
  TeachScreen screen = TeachScreen::Result;  // the screen asked for now
  std::string request;                       // what to bring up, one sentence
  bool wantsNumbers = false;                 // the score and tokens fields are in use
  std::string message;                       // what came of the last command
  std::vector<std::string> progress;         // one line per piece and per font's digits
  bool finished = false;                     // nothing waits for a screen any more
  bool canKeep = false;                      // something learned is not yet kept
  // While the screen taken cannot be recognised by itself: what to click in `picture`, the
  // screen as it was taken (the game window's pixels; clicks are given in them).
  std::string pointRequest;
  Bitmap picture;
};

// The teaching window's rules, for any front end: it walks the user through the screens that
// still have pieces to show, takes the game window's picture when the user says the screen is
// up, offers it to a teaching session, and keeps what was learned in the configuration folder.
// The front end draws view() and calls the commands; the picture comes from `captureGame`
// (the game window, pixel (0, 0) its top-left corner; empty when no game window is known).
class TeachPresenter {
 public:
  // `testRead`, when given, reads the live game with what was just kept and says what it saw,
  // so the user learns at once whether teaching worked.
  TeachPresenter(std::function<Bitmap()> captureGame, std::string configFolder,
                 std::function<void()> taughtArtworkChanged,
                 std::function<std::string()> testRead = {});

  const TeachView& view() const { return view_; }

  // The user picks another screen to show (any screen may be taught again).
  void chooseScreen(TeachScreen screen);
  // The asked-for screen is up: take it. Numbers are those the user typed (result screens).
  void takeScreen(std::optional<std::int64_t> score, std::optional<std::int64_t> tokens);
  // The user clicked the picture asked about, at a point in its own pixels: the screen taken is
  // offered again with that point.
  void pointAt(ScreenPoint point);
  // Goes on to the next screen that still waits, leaving this one untaught.
  void skipScreen();
  // Keeps what was learned; Vantro reads with it from now on.
  void keep();
  // Forgets everything taught, in this window and in the configuration folder.
  void useBuiltInArtwork();

 private:
  void refresh();
  void offer(TeachOffer offer);
  void dropPending();
  void moveToNextWaiting(TeachScreen after);

  std::function<Bitmap()> captureGame_;
  std::string configFolder_;
  std::function<void()> taughtArtworkChanged_;
  std::function<std::string()> testRead_;
  TeachSession session_;
  // The screen taken that waits for the user to point at something on it.
  std::optional<TeachOffer> pending_;
  TeachPointWanted wanted_ = TeachPointWanted::None;
  TeachScreen screen_ = TeachScreen::Result;
  bool unkept_ = false;
  std::string message_;
  TeachView view_;
};

}  // namespace vantro
