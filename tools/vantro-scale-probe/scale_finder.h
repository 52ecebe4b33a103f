#pragma once

#include "core/image/bitmap.h"

namespace vantro::probe {

// Two quick ways to tell the scale a game is drawn at, tried on whole captures.

// The widest run of sky pixels (the sky panel with its white rim) on any row, and the row.
struct SkyRun {
  int left = 0;
  int width = 0;
  int row = -1;
};
SkyRun widestSkyRun(const Bitmap& capture);

// The balloon grid's pitch in pixels (to a tenth of a pixel) from the columns below the sky
// run's row: the lag at which the profile of balloon pixels per column repeats best. Zero when
// nothing repeats.
double balloonPitch(const Bitmap& capture, const SkyRun& sky);

}  // namespace vantro::probe
