#pragma once

#include <QImage>

namespace art {

// The program's icon: a cluster of the game's balloons on a transparent ground, painted at
// `size` x `size` pixels. Small sizes get a simpler drawing that still reads at 16 pixels.
QImage makeProgramIcon(int size);

}  // namespace art
