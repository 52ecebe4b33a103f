#pragma once

namespace vantro {

// The resource numbers of a button's four bitmaps.
struct ButtonLook {
  int normal;
  int hover;
  int pressed;
  int disabled;
};

inline constexpr ButtonLook AUTO_PLAY_LOOK{150, 151, 152, 164};
inline constexpr ButtonLook STOP_LOOK{153, 154, 155, 159};
inline constexpr ButtonLook PLAY_HINT_LOOK{144, 145, 146, 162};
inline constexpr ButtonLook SHOW_HINT_LOOK{147, 148, 149, 163};
inline constexpr ButtonLook COLLAPSE_LOOK{138, 139, 140, 160};
inline constexpr ButtonLook EXPAND_LOOK{141, 142, 143, 161};

}  // namespace vantro
