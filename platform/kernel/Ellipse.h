#pragma once

#include <cstdint>

#include "platform/kernel/Raster.h"

namespace kernel {

// The outline of an axis-parallel ellipse around (cx, cy) with radii rx and ry: a closed
// 8-connected curve, symmetric in both axes, each pixel set once (midpoint rule, both regions).
void DrawEllipse(Raster& raster, long long cx, long long cy, long long rx, long long ry,
                 std::uint8_t colour);

}  // namespace kernel
