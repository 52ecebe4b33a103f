#pragma once

#include <cstdint>
#include <vector>

namespace vantro {

// At most one action code: a snapshot position whose button to click (POS_GREEN_BUTTON,
// POS_PLAY_AGAIN, POS_LOWER_BUTTON), or ACT_AT_POINT to click at the published move.
using MoveList = std::vector<std::int32_t>;

}  // namespace vantro
