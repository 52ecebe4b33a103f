#pragma once

#include <QRect>
#include <array>

// Where the main window puts its controls and texts on the skin, in client pixels of the
// 227 x 328 window. The artwork frames exactly these places.
namespace art {

inline constexpr int SKIN_WIDTH = 227;
inline constexpr int SKIN_HEIGHT = 328;
inline constexpr int BUTTON_WIDTH = 98;
inline constexpr int BUTTON_HEIGHT = 30;

// Show Hint, Play Hint, AutoPlay, Collapse.
inline constexpr std::array<QRect, 4> BUTTON_SLOTS{
    QRect(11, 237, BUTTON_WIDTH, BUTTON_HEIGHT), QRect(11, 270, BUTTON_WIDTH, BUTTON_HEIGHT),
    QRect(118, 237, BUTTON_WIDTH, BUTTON_HEIGHT), QRect(118, 270, BUTTON_WIDTH, BUTTON_HEIGHT)};

// The board display's panel; its content reaches down to row 177.
inline constexpr QRect DISPLAY_AREA(8, 11, 212, 168);

// Status texts, slots 0 to 5 (left, top, right, bottom with the right and bottom edges outside).
inline constexpr std::array<QRect, 6> STATUS_SLOTS{
    QRect(QPoint(9, 309), QPoint(151, 325)),   QRect(QPoint(168, 309), QPoint(226, 323)),
    QRect(QPoint(9, 190), QPoint(110, 202)),   QRect(QPoint(112, 190), QPoint(221, 202)),
    QRect(QPoint(112, 208), QPoint(221, 222)), QRect(QPoint(9, 208), QPoint(112, 222))};

// The news ticker's strip, W - 75, H - 17, 71 x 14.
inline constexpr QRect TICKER_STRIP(SKIN_WIDTH - 75, SKIN_HEIGHT - 17, 71, 14);

// The window shows the skin from this row down while collapsed.
inline constexpr int COLLAPSED_TOP = 232;

}  // namespace art
