#pragma once

#include <cstdint>

namespace huepix {

struct ChartCellSize {
  std::int16_t width;
  std::int16_t height;
};

// The grid pitch of the colour chart for a screen of `width` x `height` pixels. Resolutions
// that the table does not list (the driver's free-format mode) get a sixteenth of the screen
// each way, so that 16 cells fill it across and down.
ChartCellSize ChartCellSizeFor(int width, int height);

}  // namespace huepix
