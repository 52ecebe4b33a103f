#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/common/geometry.h"
#include "core/image/bitmap.h"
#include "core/screen/game_scale.h"
#include "core/teach/taught_patterns.h"
#include "core/teach/teach_pieces.h"
#include "core/teach/teach_screens.h"

namespace vantro {

// One screen of the game shown to the teacher.
struct TeachOffer {
  TeachScreen screen = TeachScreen::LargeBoard;
  // The game window, pixel (0, 0) its top-left corner, with the game drawn at any scale.
  Bitmap capture;
  // Where the user pointed, in the capture's pixels, for a screen whose anchor cannot be found
  // otherwise: on a board screen the top-left balloon, on the result screen Play Again.
  std::optional<ScreenPoint> point;
  // The numbers the result screen shows, as the user reads them.
  std::optional<std::int64_t> score;
  std::optional<std::int64_t> tokens;
};

// What a screen that cannot be recognised by itself asks the user to point at.
enum class TeachPointWanted { None, TopLeftBalloon, PlayAgain };

// What came of an offer. `accepted` when something was learned; `message` says what, or why
// nothing was, in sentences meant for the user.
struct TeachStep {
  bool accepted = false;
  std::string message;
  std::vector<int> learned;    // template ids learned from this screen
  std::vector<int> forgotten;  // ids dropped because they also match on this screen
  // Set when the screen was not recognised and a point on it would place it: the same offer
  // with that point is the way on.
  TeachPointWanted wants = TeachPointWanted::None;
  int percent = 100;  // the scale the game was drawn at
};

struct PieceStatus {
  const TeachPiece* piece;
  bool learned;
};

// A guided teaching of the game's artwork: the user shows the game's screens one by one; each is
// recognised, the anchor is found with the fixed templates (or the user's click on the top-left
// balloon, or on Play Again), every piece the screen shows is cut at its place and size and
// checked against all screens seen so far, and the digits are learned from the result screen's
// numbers. A capture of the game at another scale is first brought back to the game's own
// pixels, so that every piece is kept at 100 % and reads at any scale. Nothing here touches
// files; see taught_files.h for keeping the result.
class TeachSession {
 public:
  TeachStep offer(TeachOffer shown);

  std::vector<PieceStatus> pieces() const;
  // The screens that still have pieces to show, in the order they are best shown.
  std::vector<TeachScreen> screensWaiting() const;
  // Learned and waiting pieces and the digits of each font, one line each.
  std::string progressText() const;

  const std::map<int, Bitmap>& templates() const { return taught_; }
  // The templates taught from a screen at another scale: brought back to the game's own pixels,
  // they are smoothed where their colours meet.
  const std::set<int>& smoothedTemplates() const { return smoothed_; }
  const TaughtPatterns& patterns() const { return patterns_; }
  bool learnedAnything() const { return !taught_.empty() || !patterns_.empty(); }

  // The accepted offers, for saving the session and replaying it later.
  const std::vector<TeachOffer>& acceptedOffers() const { return accepted_; }

 private:
  struct Kept {
    TeachScreen screen;
    Bitmap capture;
    ScreenPoint anchor;
  };
  struct Geometry {
    ScreenPoint firstCell;
    int pitch;
  };

  std::optional<ScreenPoint> findAnchor(const TeachOffer& offer, std::string& why,
                                        TeachPointWanted& wants) const;
  std::optional<Geometry> boardGeometry(const Bitmap& capture, ScreenPoint anchor,
                                        std::optional<bool> large) const;
  const Kept* boardReference(const Bitmap& capture, ScreenPoint anchor) const;
  std::string recogniseScreen(const TeachOffer& offer, ScreenPoint anchor) const;
  std::optional<Bitmap> cutPiece(const TeachPiece& piece, const TeachOffer& offer,
                                 ScreenPoint anchor, ScreenPoint& centre, std::string& why) const;
  std::string checkPiece(const TeachPiece& piece, const Bitmap& templ, ScreenPoint centre,
                         const TeachOffer& offer, ScreenPoint anchor) const;
  std::vector<ScreenPoint> expectedPlaces(const TeachPiece& piece, const Bitmap& capture,
                                          ScreenPoint anchor, ScreenPoint centre) const;
  std::optional<ScreenPoint> matchOnOtherScreen(const TeachPiece& piece, const Bitmap& templ,
                                                const Kept& other) const;
  // The steps of an offer: the pieces the screen shows, cut and checked; the result screen's
  // digits; the pieces taught before that this screen shows where it should not.
  std::map<int, Bitmap> cutPiecesOf(const TeachOffer& offer, ScreenPoint anchor,
                                    std::ostringstream& out) const;
  bool learnDigitsOf(const TeachOffer& offer, ScreenPoint anchor,
                     const std::optional<GameScale>& shownAt, std::ostringstream& out);
  void forgetPiecesShownOn(const Kept& screen, std::ostringstream& out, TeachStep& step);

  std::vector<Kept> kept_;
  std::map<int, Bitmap> taught_;
  std::set<int> smoothed_;
  TaughtPatterns patterns_;
  std::vector<TeachOffer> accepted_;
};

}  // namespace vantro
