#include "read_report.h"

#include <cstdio>
#include <sstream>

#include "core/screen/game_layout.h"
#include "core/solver/board_text.h"

namespace vantro {

bool readUntilLocated(GameScreen& screen, Reading& reading) {
  // Six phases cover the whole window; one more call lets a game found at the last one settle.
  for (int call = 0; call < layout::SEARCH_PHASE_COUNT + 1; ++call) {
    reading = screen.readSnapshot();
    if (screen.isGameReady()) return true;
  }
  return false;
}

namespace {

const char* layoutName(AnchorKind kind) {
  switch (kind) {
    case AnchorKind::PlayAgainButton:
      return "button";
    case AnchorKind::FramedPanel:
      return "framed";
    default:
      return "board";
  }
}

}  // namespace

std::string describeRead(const GameScreen& screen, const GameScreenRecords& records,
                         const Reading& reading, bool boardRead) {
  std::ostringstream out;
  // Where the window shows them: at another scale the reads are in the game's own pixels.
  const GameScale& scale = screen.located().scale;
  const ScreenPoint anchor = scale.toWindow(screen.anchor());
  out << "anchor=" << anchor.x << ',' << anchor.y << '\n';
  char factor[32];
  std::snprintf(factor, sizeof factor, "%.4f", scale.factor);
  out << "scale=" << factor << " (" << scale.percent() << " %)\n";
  out << "layout=" << layoutName(records.locate.anchorKind) << '\n';
  out << "snapshot=" << reading.snapshot << '\n';
  if (boardRead) {
    out << "pitch=" << screen.lastPitch() << '\n';
    out << "board=" << boardText(reading.screenBoard) << '\n';
    out << "items=";
    const auto& items = reading.itemPoints;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ScreenPoint item = scale.toWindow(items[i]);
      out << (i > 0 ? ";" : "") << item.x << ',' << item.y;
    }
    out << '\n';
  }
  return out.str();
}

std::string explainMatches(const std::vector<TemplateMatch>& matches, ScreenPoint anchor,
                           bool taughtDigits) {
  std::ostringstream out;
  for (const TemplateMatch& m : matches) {
    ScreenPoint p = m.point;
    if (m.inCut) {
      // Fragments are searched in the top-row strip, sand bags in the item region.
      const Rect cut = m.id == layout::TPL_ITEM ? layout::ITEM_REGION.at(anchor)
                                                : layout::TOP_ROW_STRIP.at(anchor);
      p = {p.x + cut.left, p.y + cut.top};
    }
    out << "match=" << m.id << ' ' << (m.taught ? "taught" : "built-in") << " at=" << p.x << ','
        << p.y << '\n';
  }
  out << "digits=" << (taughtDigits ? "taught patterns first, then built-in" : "built-in") << '\n';
  return out.str();
}

}  // namespace vantro
