#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextStyle.h"

namespace kernel {

// Draws CP437 text with (x, y) the top left of the text: horizontal text runs right from x with
// the cap line at y; turned text reads bottom to top, below y and right of x. `font` null means
// the 8 x 8 bitmap font 0 (size n: 8n x 8n cells).
void DrawText(Raster& raster, const TextStyle& style, const StrokeFont* font, int x, int y,
              std::string_view cp437, std::uint8_t colour);

// Scale of the size table: sizes 1 to 10 as a fraction of the design size.
struct SizeFactor {
  int numerator;
  int denominator;
};
SizeFactor StrokeSizeFactor(int size);

}  // namespace kernel
