/*
 * Runs one teaching step per offered screen. The capture is brought back to game pixels, the board
 * or Play Again anchor is found, the screen is checked against a kept board screen, each piece of
 * that screen is cut and checked for false matches, and result screens teach digits. An accepted
 * screen is kept in kept_, one per screen kind, as a reference for later offers. Learned templates
 * go into taught_, and earlier templates that match a newly kept screen they must be absent from
 * are dropped. Sand-bag and button screens are refused until a board screen of the same window has
 * been accepted.
 */
#include "core/teach/teach_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "core/image/bitmap_cut.h"
#include "core/screen/game_scale_finder.h"
#include "core/teach/digit_teacher.h"
#include "core/teach/screen_facts.h"

namespace vantro {

namespace {

std::string at(ScreenPoint p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The rectangle is inclusive: an 800x600 bitmap gives right 799 and bottom 599.
Rect wholeOf(const Bitmap& b) {
  return {0, 0, b.width() - 1, b.height() - 1};
}

// Kept captures are used as anchors or references only for a capture of equal size; the code
// treats equal size as the same window.
bool sameSize(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height();
}

// A capture shows a state at a place when that place looks different there from the board
// screen: at least a fifth of its pixels differ.
bool differsFrom(const Bitmap& capture, const Bitmap& reference, const Rect& place) {
  // For example, a 20x10 place has an area of 200, so 40 or more differing pixels count as a
  // change.
  const int area = place.width() * place.height();
  return differingPixels(capture, reference, place) * 5 >= area;
}

// Maps three piece ids to the id of another piece. checkPiece refuses a template that is identical
// to that other piece's taught template. Every other id gives nullptr.
const TeachPiece* plainShadeOf(const TeachPiece& piece) {
  switch (piece.id) {
    case 167:
      return findTeachPiece(166);
    case 218:
      return findTeachPiece(217);
    case 199:
      return findTeachPiece(198);
    default:
      return nullptr;
  }
}

// The anchor-relative area where recogniseScreen expects a button or result screen to differ from
// the board screen. Screens without such an area give nullptr.
const layout::AnchorRect* stateRegion(TeachScreen screen) {
  switch (screen) {
    case TeachScreen::GreenButton:
    case TeachScreen::GreenButtonBright:
      return &layout::GREEN_BUTTON_RECT;
    case TeachScreen::LowerButton:
    case TeachScreen::LowerButtonBright:
      return &layout::LOWER_BUTTON_RECT;
    case TeachScreen::FacebookResult:
    case TeachScreen::FacebookResultBright:
      return &layout::FB_PLAY_AGAIN_SEARCH;
    default:
      return nullptr;
  }
}

// The band above the board where sand bags lie (the item region above the top-row strip).
constexpr layout::AnchorRect SAND_BAG_BAND{layout::ITEM_REGION.left, layout::ITEM_REGION.top,
                                           layout::ITEM_REGION.right,
                                           layout::TOP_ROW_STRIP.top - 1};

}  // namespace

// --- Anchor and geometry ---------------------------------------------------------------------

std::optional<TeachSession::Geometry> TeachSession::boardGeometry(const Bitmap& capture,
                                                                  ScreenPoint anchor,
                                                                  std::optional<bool> large) const {
  // Large geometry is tried when asked for, or when not told and the first large cell shows a
  // colour. Small geometry is tried only when not told large and that cell is empty. Either way,
  // every top-row cell must show a non-zero colour.
  const Geometry big{LARGE_FIRST_CELL, layout::LARGE_PITCH};
  const Geometry small{SMALL_FIRST_CELL, layout::SMALL_PITCH};
  auto fullRow = [&](const Geometry& g) {
    for (ScreenPoint c : topRowCentres(anchor, g.firstCell, g.pitch))
      if (cellColourAt(capture, c) == 0) return false;
    return true;
  };
  // Small balloons leave the first large cell's box empty; large ones fill it.
  const bool firstLargeCell =
      cellColourAt(capture, {anchor.x + LARGE_FIRST_CELL.x, anchor.y + LARGE_FIRST_CELL.y}) != 0;
  // With large unset this test reduces to firstLargeCell. With large false it is skipped even when
  // the cell is filled, and the next test then fails too, so the result is nullopt.
  if (large.value_or(firstLargeCell) && firstLargeCell && fullRow(big)) return big;
  if (!large.value_or(false) && !firstLargeCell && fullRow(small)) return small;
  return std::nullopt;
}

std::optional<ScreenPoint> TeachSession::findAnchor(const TeachOffer& offer, std::string& why,
                                                    TeachPointWanted& wants) const {
  const Bitmap& capture = offer.capture;
  // The result screen is placed by its Play Again button alone. Every other screen goes through
  // the candidate list below.
  if (offer.screen == TeachScreen::Result) {
    // A point given is the user's word for where Play Again is: it goes before the search.
    if (offer.point) {
      // A point that misses the button fails at once; the automatic search is not tried as a
      // fallback.
      if (auto p = playAgainAnchorAt(capture, *offer.point)) return p;
      why = "No button at the point " + at(*offer.point) + ": click the Play Again button.";
      wants = TeachPointWanted::PlayAgain;
      return std::nullopt;
    }
    if (auto p = findButtonAnchor(capture)) return p;
    why =
        "The result screen is not showing, or not drawn as Vantro knows it: no Play Again "
        "button with its orange edge and dark label was found. Click the Play Again button in "
        "the picture.";
    wants = TeachPointWanted::PlayAgain;
    return std::nullopt;
  }
  // Candidates in the order they are tried: the uniform board search, the taught corner template,
  // the anchors of kept screens of the same size (newest first), then the user's click. The first
  // candidate that passes is used.
  std::vector<ScreenPoint> candidates;
  if (auto p = findUniformBoardAnchor(capture)) candidates.push_back(*p);
  if (const auto corner = taught_.find(157); corner != taught_.end()) {
    if (auto p = findCentre(capture, corner->second, layout::BOARD_ANCHOR_TOLERANCE_FIRST))
      candidates.push_back(*p);
  }
  for (auto k = kept_.rbegin(); k != kept_.rend(); ++k)
    if (sameSize(k->capture, capture)) candidates.push_back(k->anchor);
  // A click that misses a balloon ends the search at once, even when an earlier candidate would
  // have passed.
  if (offer.point && isBoardScreen(offer.screen)) {
    if (const auto centre = balloonCentreAt(capture, *offer.point)) {
      const ScreenPoint first =
          offer.screen == TeachScreen::SmallBoard ? SMALL_FIRST_CELL : LARGE_FIRST_CELL;
      // The click is taken as the top-left balloon's centre and turned back into an anchor. For
      // example, centre (300, 200) with first cell (40, 60) gives anchor (260, 140).
      candidates.push_back({centre->x - first.x, centre->y - first.y});
    } else {
      why = "No balloon at the point " + at(*offer.point) +
            ": click the middle of the top-left balloon.";
      wants = TeachPointWanted::TopLeftBalloon;
      return std::nullopt;
    }
  }
  for (ScreenPoint p : candidates) {
    // Non-board screens take the first candidate unchecked; recogniseScreen and checkPiece test
    // them later.
    if (!isBoardScreen(offer.screen)) return p;
    // Crate and sand-bag boards accept either balloon size.
    const std::optional<bool> large =
        offer.screen == TeachScreen::LargeBoard   ? std::optional<bool>(true)
        : offer.screen == TeachScreen::SmallBoard ? std::optional<bool>(false)
                                                  : std::nullopt;
    if (boardGeometry(capture, p, large)) return p;
  }
  // With no candidate at all, a board screen asks for a click. Otherwise candidates existed, but
  // none showed a full top row.
  if (candidates.empty()) {
    if (isBoardScreen(offer.screen)) wants = TeachPointWanted::TopLeftBalloon;
    why = isBoardScreen(offer.screen)
              ? "The game was not found on this screen: click the top-left balloon once."
              : "The game was not found on this screen: show a board screen of the same window "
                "first.";
  } else {
    // Crate and SandBag screens are reported as "large", since only SmallBoard is named "small".
    why = std::string("No full top row of ") +
          (offer.screen == TeachScreen::SmallBoard ? "small" : "large") +
          " balloons where the game should show it: " + std::string(screenRequest(offer.screen));
  }
  return std::nullopt;
}

const TeachSession::Kept* TeachSession::boardReference(const Bitmap& capture,
                                                       ScreenPoint anchor) const {
  // Returns the newest kept large, small or crate board with the same size and the exact same
  // anchor. Sand-bag and button screens never serve as references.
  for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) {
    if ((k->screen == TeachScreen::LargeBoard || k->screen == TeachScreen::SmallBoard ||
         k->screen == TeachScreen::Crate) &&
        sameSize(k->capture, capture) && k->anchor == anchor)
      return &*k;
  }
  return nullptr;
}

std::string TeachSession::recogniseScreen(const TeachOffer& offer, ScreenPoint anchor) const {
  const layout::AnchorRect* region = stateRegion(offer.screen);
  // Screens with no state region, other than SandBag, need no check here: boards, crates and the
  // plain result screen pass at once.
  if (region == nullptr && offer.screen != TeachScreen::SandBag) return {};
  const Kept* reference = boardReference(offer.capture, anchor);
  if (reference == nullptr) {
    return "Show a board screen of the same window first: this screen is recognised by what it "
           "changes there.";
  }
  // A sand-bag screen needs only the reference; cutPiece finds the bag by comparing against it.
  if (offer.screen == TeachScreen::SandBag) return {};
  // region is non-null here, because SandBag was the only screen with a null region allowed past
  // the first test.
  if (!differsFrom(offer.capture, reference->capture, region->at(anchor))) {
    return "This is not the screen asked for: where it belongs, it looks like the board "
           "screen. " +
           std::string(screenRequest(offer.screen));
  }
  return {};
}

// --- Cutting and checking --------------------------------------------------------------------

std::optional<Bitmap> TeachSession::cutPiece(const TeachPiece& piece, const TeachOffer& offer,
                                             ScreenPoint anchor, ScreenPoint& centre,
                                             std::string& why) const {
  const Bitmap& capture = offer.capture;
  ScreenPoint topLeft{};
  // The top-left corner comes from a fixed offset from the anchor, from a spot above a top-row
  // cell of the wanted colour, or from what differs from the board screen in the sand-bag band.
  // The cut then spans piece.width by piece.height from that corner.
  switch (piece.place) {
    case PiecePlace::Fixed:
      topLeft = {anchor.x + piece.offset.x, anchor.y + piece.offset.y};
      break;
    case PiecePlace::LargeCell:
    case PiecePlace::SmallCell:
    case PiecePlace::CrateCell: {
      // Crate cells accept either balloon size; coloured cells are cut only from the size their
      // place names.
      const auto g = boardGeometry(capture, anchor,
                                   piece.place == PiecePlace::CrateCell
                                       ? std::nullopt
                                       : std::optional<bool>(piece.place == PiecePlace::LargeCell));
      if (!g) {
        why = "no full top row";
        return std::nullopt;
      }
      const std::int32_t wanted = piece.place == PiecePlace::CrateCell ? CELL_OBJECT : piece.colour;
      std::optional<ScreenPoint> cell;
      for (ScreenPoint c : topRowCentres(anchor, g->firstCell, g->pitch))
        if (!cell && cellColourAt(capture, c) == wanted) cell = c;
      if (!cell) {
        why = "no " + colourName(wanted) + " in the top row";
        return std::nullopt;
      }
      // The template is centred FRAGMENT_RISE above the cell centre. For example, a 20x16 piece at
      // cell (300, 200) with a rise of 10 starts at (290, 182).
      topLeft = {cell->x - piece.width / 2, cell->y - FRAGMENT_RISE - piece.height / 2};
      break;
    }
    case PiecePlace::SandBag: {
      // reference is non-null here. cutPiecesOf only cuts pieces of the offered screen, and
      // recogniseScreen has already refused a sand-bag screen without a reference of the same
      // size.
      const Kept* reference = boardReference(capture, anchor);
      const Rect band = SAND_BAG_BAND.at(anchor);
      std::optional<Rect> blob;
      // The band is scanned row by row. The first pixel that differs from the board screen seeds a
      // 4-connected flood fill, and both loops stop once a blob is found.
      for (int y = band.top; y <= band.bottom && !blob; ++y) {
        for (int x = band.left; x <= band.right && !blob; ++x) {
          if (capture.pixel(x, y) == reference->capture.pixel(x, y)) continue;
          // The bag: the differing pixels connected to the first one.
          Rect box{x, y, x, y};
          std::vector<ScreenPoint> stack{{x, y}};
          std::set<std::pair<int, int>> seen{{x, y}};
          // The fill stops after 4000 visited pixels to bound the work; the box grown so far is
          // kept.
          while (!stack.empty() && seen.size() < 4000) {
            const ScreenPoint p = stack.back();
            stack.pop_back();
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
            for (ScreenPoint n : {ScreenPoint{p.x + 1, p.y}, ScreenPoint{p.x - 1, p.y},
                                  ScreenPoint{p.x, p.y + 1}, ScreenPoint{p.x, p.y - 1}}) {
              if (n.x < band.left || n.x > band.right || n.y < band.top || n.y > band.bottom)
                continue;
              if (capture.pixel(n.x, n.y) == reference->capture.pixel(n.x, n.y)) continue;
              if (seen.insert({n.x, n.y}).second) stack.push_back(n);
            }
          }
          blob = box;
        }
      }
      if (!blob) {
        why = "nothing above the board differs from the board screen";
        return std::nullopt;
      }
      // A blob up to two pixels larger than the piece each way is accepted: a 30x20 bag allows up
      // to 32x22.
      if (blob->width() > piece.width + 2 || blob->height() > piece.height + 2) {
        why = "what differs above the board (" + std::to_string(blob->width()) + " x " +
              std::to_string(blob->height()) + " pixels at " + at({blob->left, blob->top}) +
              ") is larger than a sand bag";
        return std::nullopt;
      }
      // The cut starts at the blob's top-left, so a smaller blob is cut together with the
      // surrounding pixels.
      topLeft = {blob->left, blob->top};
      break;
    }
  }
  // The centre rounds down for odd sizes: a 21-wide piece starting at x 100 has its centre at 110.
  centre = {topLeft.x + piece.width / 2, topLeft.y + piece.height / 2};
  return cutRegion(capture, topLeft.x, topLeft.y, topLeft.x + piece.width - 1,
                   topLeft.y + piece.height - 1);
}

std::vector<ScreenPoint> TeachSession::expectedPlaces(const TeachPiece& piece,
                                                      const Bitmap& capture, ScreenPoint anchor,
                                                      ScreenPoint centre) const {
  // Lists where the template may match on this capture without counting as a false match: always
  // the cut centre, and for cell pieces the raised centre of every top-row cell with the same
  // colour or object. A second balloon of the same colour is therefore not an error.
  std::vector<ScreenPoint> places{centre};
  if (piece.place == PiecePlace::Fixed || piece.place == PiecePlace::SandBag) return places;
  const std::int32_t wanted = piece.place == PiecePlace::CrateCell ? CELL_OBJECT : piece.colour;
  const auto g = boardGeometry(capture, anchor, std::nullopt);
  if (!g) return places;
  for (ScreenPoint c : topRowCentres(anchor, g->firstCell, g->pitch))
    if (cellColourAt(capture, c) == wanted) places.push_back({c.x, c.y - FRAGMENT_RISE});
  return places;
}

std::optional<ScreenPoint> TeachSession::matchOnOtherScreen(const TeachPiece& piece,
                                                            const Bitmap& templ,
                                                            const Kept& other) const {
  // Searches the other screen in the piece's region, placed by that screen's own anchor, or else
  // in the whole picture. Returns the first centre found.
  const Rect region =
      piece.searchRegion ? piece.searchRegion->at(other.anchor) : wholeOf(other.capture);
  const auto found = findAllCentres(other.capture, region, templ, piece.tolerance, piece.marked, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

namespace {

std::string sandBagBackground(const std::string& name, ScreenPoint p) {
  return name + " also matches the board screen's background at " + at(p) +
         ": the piece is too plain to recognise. Show a board with a sand bag above the balloons.";
}

}  // namespace

std::string TeachSession::checkPiece(const TeachPiece& piece, const Bitmap& templ,
                                     ScreenPoint centre, const TeachOffer& offer,
                                     ScreenPoint anchor) const {
  const std::string name = std::to_string(piece.id) + " (" + std::string(piece.what) + ")";
  // The checks run in order: a marked piece must be spoiled by the marking ring, a shade must
  // differ from its plain counterpart, the piece must match where it was cut and nowhere
  // unexpected, and it must not match on kept screens listed in absentOn. The first failure's
  // message is returned; an empty string means accepted.
  if (piece.marked && !markingRingSpoils(templ)) {
    return name +
           " is pure green around its middle, so a spot the reader has marked as found "
           "would match again.";
  }
  if (const TeachPiece* plain = plainShadeOf(piece)) {
    // Refused only when the plain shade is already taught and pixel-identical; while it is
    // untaught, this check passes.
    if (const auto learned = taught_.find(plain->id);
        learned != taught_.end() && learned->second == templ) {
      return name + " looks exactly like the plain shade: rest the pointer on the button.";
    }
  }
  // It must be found where it was cut, and nowhere else the reader looks on this screen.
  const Rect region = piece.searchRegion ? piece.searchRegion->at(anchor) : wholeOf(offer.capture);
  const std::vector<ScreenPoint> expected = expectedPlaces(piece, offer.capture, anchor, centre);
  // A sand bag is searched for in the board screen without the bag, so any match there is
  // background and refuses the piece.
  const Bitmap& lookIn = piece.place == PiecePlace::SandBag
                             ? boardReference(offer.capture, anchor)->capture
                             : offer.capture;
  const auto found = findAllCentres(lookIn, region, templ, piece.tolerance, piece.marked, 64);
  // The anchor and the board's fragments give the reader positions and must match exactly where
  // they belong; for the rest only being seen counts, so a match shifted along the same button
  // is harmless.
  const bool positionMatters = piece.id == layout::TPL_PANEL_CORNER || piece.marked;
  // A match overlaps when it lies less than the piece's width and height from an expected place.
  // For example, a 20-wide piece found at x 105 overlaps one expected at x 110.
  auto overlapsExpected = [&](ScreenPoint p) {
    for (ScreenPoint e : expected)
      if (std::abs(p.x - e.x) < piece.width && std::abs(p.y - e.y) < piece.height) return true;
    return false;
  };
  for (ScreenPoint p : found) {
    if (piece.place == PiecePlace::SandBag) return sandBagBackground(name, p);
    if (std::find(expected.begin(), expected.end(), p) != expected.end()) continue;
    if (!positionMatters && overlapsExpected(p)) continue;
    return name + " cut at " + at(centre) + " also matches the background at " + at(p) +
           ", where the game shows no " + std::string(piece.what) +
           ": the piece is too plain to recognise. " + std::string(screenRequest(piece.screen));
  }
  // Sand bags skip this check, because they were searched for in the board screen, not in the
  // capture they were cut from.
  if (piece.place != PiecePlace::SandBag &&
      std::find(found.begin(), found.end(), centre) == found.end()) {
    return name + " is not found where it was cut " + at(centre) + ".";
  }
  // Only kept screens named in the piece's absentOn count here. A screen kept later is checked by
  // forgetPiecesShownOn instead.
  for (const Kept& other : kept_) {
    if (std::find(piece.absentOn.begin(), piece.absentOn.end(), other.screen) ==
        piece.absentOn.end())
      continue;
    if (const auto p = matchOnOtherScreen(piece, templ, other)) {
      return name + " also matches on the " + std::string(screenName(other.screen)) +
             " screen at " + at(*p) + ", where it is not shown.";
    }
  }
  return {};
}

// --- The session -----------------------------------------------------------------------------

namespace {

// A step's message: its lines without the last line end.
std::string messageOf(const std::ostringstream& out) {
  std::string message = out.str();
  while (!message.empty() && message.back() == '\n') message.pop_back();
  return message;
}

}  // namespace

std::map<int, Bitmap> TeachSession::cutPiecesOf(const TeachOffer& offer, ScreenPoint anchor,
                                                std::ostringstream& out) const {
  std::map<int, Bitmap> learned;
  // Each piece of the offered screen is cut and checked on its own. A failure only adds a line to
  // out, so one bad piece does not stop the others.
  for (const TeachPiece& piece : teachPieces()) {
    if (piece.screen != offer.screen) continue;
    ScreenPoint centre{};
    std::string missing;
    const auto templ = cutPiece(piece, offer, anchor, centre, missing);
    if (!templ) {
      out << "Not learned: " << piece.id << " (" << piece.what << "): " << missing << ".\n";
      continue;
    }
    if (std::string problem = checkPiece(piece, *templ, centre, offer, anchor); !problem.empty()) {
      out << "Refused: " << problem << '\n';
      continue;
    }
    learned.emplace(piece.id, *templ);
  }
  return learned;
}

bool TeachSession::learnDigitsOf(const TeachOffer& offer, ScreenPoint anchor,
                                 const std::optional<GameScale>& shownAt, std::ostringstream& out) {
  // Only the plain and the Facebook result screens teach digits, the latter with its own flag. The
  // bright Facebook screen never does.
  if (offer.screen != TeachScreen::Result && offer.screen != TeachScreen::FacebookResult) {
    return false;
  }
  // Both numbers are needed. With either one missing nothing is taught, and only the plain result
  // screen asks the user for them.
  if (offer.score && offer.tokens) {
    const DigitLesson lesson =
        teachDigits(offer.capture, anchor, offer.screen == TeachScreen::FacebookResult,
                    *offer.score, *offer.tokens, patterns_, shownAt);
    out << (lesson.accepted ? "" : "Digits refused: ") << lesson.message << '\n';
    return lesson.accepted;
  }
  if (offer.screen == TeachScreen::Result) {
    out << "Type the score and the tokens the result screen shows, so that its digits can be "
           "learned.\n";
  }
  return false;
}

void TeachSession::forgetPiecesShownOn(const Kept& screen, std::ostringstream& out,
                                       TeachStep& step) {
  // Walks every taught template. One whose piece lists this screen in absentOn and matches on it
  // is erased from taught_ and smoothed_, reported, and its own screen is named to be shown again.
  for (auto it = taught_.begin(); it != taught_.end();) {
    const TeachPiece* piece = findTeachPiece(it->first);
    const bool absent = std::find(piece->absentOn.begin(), piece->absentOn.end(), screen.screen) !=
                        piece->absentOn.end();
    const auto p = absent ? matchOnOtherScreen(*piece, it->second, screen) : std::nullopt;
    if (p) {
      out << "Forgotten: " << piece->id << " (" << piece->what
          << ") also matches on this screen at " << at(*p) << "; show " << screenName(piece->screen)
          << " again.\n";
      step.forgotten.push_back(piece->id);
      smoothed_.erase(piece->id);
      it = taught_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// The offer in the game's own pixels, and the scale it was shown at when that was not 100 %: a
// game drawn at another scale is brought back to them, and the user's point with it, so that
// pieces are cut at 100 % whatever the scale shown.
struct GamePixelsOffer {
  TeachOffer offer;
  std::optional<GameScale> shownAt;
};

// With no scale found, or a unit scale, the offer is returned untouched and shownAt is empty.
// Otherwise the capture is redrawn at 100 % and the point is mapped from its pixel centre. For
// example, with factor 1.5 and origin (10, 20), point (160, 95) gives floor(150.5 / 1.5) = 100 and
// floor(75.5 / 1.5) = 50.
GamePixelsOffer inGamePixels(const TeachOffer& offer) {
  const auto scale = findGameScale(offer.capture);
  if (!scale || scale->isUnit()) return {offer, std::nullopt};
  TeachOffer game = offer;
  game.capture = gamePicture(offer.capture, *scale);
  if (offer.point) {
    game.point = ScreenPoint{
        static_cast<int>(std::floor((offer.point->x + 0.5 - scale->originX) / scale->factor)),
        static_cast<int>(std::floor((offer.point->y + 0.5 - scale->originY) / scale->factor))};
  }
  return {std::move(game), scale};
}

}  // namespace

// Steps in order: empty check, game-pixel conversion, anchor, screen recognition, cutting and
// digits, then forgetting and storing. Every early failure returns before taught_, kept_ or
// accepted_ change, with accepted still false.
TeachStep TeachSession::offer(TeachOffer shown) {
  TeachStep step;
  if (shown.capture.empty()) {
    step.message = "The picture is empty.";
    return step;
  }
  // The offer as shown is what is kept for resuming; the rest works in game pixels.
  const GamePixelsOffer inGame = inGamePixels(shown);
  const TeachOffer& offer = inGame.offer;
  const std::optional<GameScale>& shownAt = inGame.shownAt;
  const bool broughtBack = shownAt.has_value();
  if (shownAt) step.percent = shownAt->percent();
  std::string why;
  const auto anchor = findAnchor(offer, why, step.wants);
  if (!anchor) {
    step.message = why;
    return step;
  }
  if (std::string notShowing = recogniseScreen(offer, *anchor); !notShowing.empty()) {
    step.message = notShowing;
    return step;
  }

  std::ostringstream out;
  std::map<int, Bitmap> learned = cutPiecesOf(offer, *anchor, out);
  const bool digitsLearned = learnDigitsOf(offer, *anchor, shownAt, out);
  // A screen that teaches nothing is not kept, so it never becomes a reference for later screens.
  if (learned.empty() && !digitsLearned) {
    step.message = out.str().empty() ? "Nothing to learn on this screen." : messageOf(out);
    return step;
  }

  // Pieces learned before must not show on this screen where it does not show them.
  const Kept now{offer.screen, offer.capture, *anchor};
  // Forgetting runs before the new templates are stored, so only earlier templates are tested
  // against this screen.
  forgetPiecesShownOn(now, out, step);
  for (auto& [id, templ] : learned) {
    taught_[id] = std::move(templ);
    // A template from a scaled capture is marked smoothed; teaching it again at 100 % clears the
    // mark.
    if (broughtBack) {
      smoothed_.insert(id);
    } else {
      smoothed_.erase(id);
    }
    step.learned.push_back(id);
  }
  if (!step.learned.empty()) {
    out << "Learned:";
    for (int id : step.learned) out << ' ' << id;
    out << '\n';
  }
  // Only the newest capture of each screen kind stays as an anchor source and reference.
  std::erase_if(kept_, [&](const Kept& k) { return k.screen == offer.screen; });
  kept_.push_back(now);
  // Each result screen may have taught other digits, so all of them are replayed on resuming.
  if (!digitsLearned) {
    // Without new digits, this offer replaces any earlier accepted offer of the same screen kind.
    std::erase_if(accepted_, [&](const TeachOffer& o) { return o.screen == offer.screen; });
  }
  // The offer is stored as shown, before scaling, so a replay goes through inGamePixels again.
  accepted_.push_back(std::move(shown));
  step.accepted = true;
  if (step.percent != 100) out << "The game was shown at " << step.percent << " %.\n";
  step.message = messageOf(out);
  return step;
}

// One entry per teach piece, in teachPieces order, marked learned when its id is in taught_.
std::vector<PieceStatus> TeachSession::pieces() const {
  std::vector<PieceStatus> all;
  for (const TeachPiece& p : teachPieces()) all.push_back({&p, taught_.count(p.id) > 0});
  return all;
}

// Follows the order of ALL_TEACH_SCREENS, which puts Result first. Result keeps waiting while no
// digit pattern is known, even when all its pieces are taught.
std::vector<TeachScreen> TeachSession::screensWaiting() const {
  std::vector<TeachScreen> waiting;
  const bool digitsKnown = !patterns_.empty();
  for (TeachScreen s : ALL_TEACH_SCREENS) {
    bool wanted = s == TeachScreen::Result && !digitsKnown;
    for (const TeachPiece& p : teachPieces())
      if (p.screen == s && taught_.count(p.id) == 0) wanted = true;
    if (wanted) waiting.push_back(s);
  }
  return waiting;
}

std::string TeachSession::progressText() const {
  std::ostringstream out;
  for (const PieceStatus& s : pieces()) {
    out << (s.learned ? "learned  " : "waiting  ") << s.piece->id << "  " << s.piece->what;
    if (!s.learned) out << "  (screen " << screenName(s.piece->screen) << ')';
    out << '\n';
  }
  for (std::int32_t font : {std::int32_t{2001}, std::int32_t{2003}}) {
    const std::string digits = patterns_.digitsOf(font);
    out << "digits of font " << font << ": " << (digits.empty() ? "none taught" : digits) << '\n';
  }
  return out.str();
}

}  // namespace vantro
