#pragma once

#include <QColor>

// One palette for the whole skin, so the buttons' corners, the recessed slots and the panels
// agree to the pixel.
namespace art {

inline const QColor BODY_TOP{0x26, 0x32, 0x4a};
inline const QColor BODY_BOTTOM{0x12, 0x19, 0x28};
inline const QColor EDGE_LIGHT{0x4a, 0x5a, 0x7a};
inline const QColor EDGE_DARK{0x05, 0x08, 0x0f};
inline const QColor BEZEL_TOP{0x33, 0x41, 0x5e};
inline const QColor BEZEL_BOTTOM{0x1c, 0x25, 0x38};
inline const QColor SCREEN_TOP{0x0e, 0x16, 0x26};
inline const QColor SCREEN_BOTTOM{0x08, 0x0d, 0x18};
inline const QColor PANEL{0x0f, 0x16, 0x24};  // behind the statistics and status texts
inline const QColor PANEL_EDGE{0x31, 0x3f, 0x5c};
inline const QColor LABEL{0x8e, 0xa2, 0xc4};
inline const QColor TRAY{0x14, 0x1b, 0x2b};
inline const QColor RECESS{0x08, 0x0c, 0x16};    // under and around every button
inline const QColor STATUS_TEXT{245, 240, 171};  // the program's own status texts

// The game's balloon colours.
inline const QColor BALLOON_RED{0xe8, 0x2f, 0x3a};
inline const QColor BALLOON_BLUE{0x2f, 0x7b, 0xf0};
inline const QColor BALLOON_GREEN{0x35, 0xb8, 0x3c};
inline const QColor BALLOON_YELLOW{0xff, 0xc1, 0x1e};
inline const QColor BALLOON_PURPLE{0x8c, 0x3c, 0xe6};

}  // namespace art
