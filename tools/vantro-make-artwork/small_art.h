#pragma once

#include <QImage>

namespace art {

// The 23 x 23 hint marker: a red triangle pointing down on pure white, which the display treats
// as transparent, so not one pixel of the triangle itself is pure white.
QImage makeHintMarker();

// 16 x 16 icons of the options dialog's two small buttons, on a transparent ground.
QImage makePlayIcon();
QImage makeFolderIcon();

}  // namespace art
