#include "platform/kernel/Ellipse.h"

#include <cstddef>

namespace kernel {
namespace {

// Sets (cx ± x, cy ± y), each pixel once, clipped at the screen edge.
struct ClippedMirrors {
  Raster& raster;
  long long cx;
  long long cy;
  void operator()(long long x, long long y, std::uint8_t colour) const {
    raster.Plot(cx + x, cy + y, colour);
    if (x != 0) raster.Plot(cx - x, cy + y, colour);
    if (y != 0) raster.Plot(cx + x, cy - y, colour);
    if (x != 0 && y != 0) raster.Plot(cx - x, cy - y, colour);
  }
};

// The same for an ellipse that lies wholly on the screen: stores relative to the centre pixel.
struct DirectMirrors {
  std::uint8_t* centre;
  std::ptrdiff_t stride;
  void operator()(long long x, long long y, std::uint8_t colour) const {
    std::uint8_t* const below = centre + y * stride;
    below[x] = colour;
    if (x != 0) below[-x] = colour;
    if (y == 0) return;
    std::uint8_t* const above = centre - y * stride;
    above[x] = colour;
    if (x != 0) above[-x] = colour;
  }
};

template <class Mirrors>
void WalkEllipse(long long rx, long long ry, std::uint8_t colour, Mirrors mirrors) {
  const long long a2 = static_cast<long long>(rx) * rx;
  const long long b2 = static_cast<long long>(ry) * ry;
  long long x = 0;
  long long y = ry;
  mirrors(0, ry, colour);
  // Region 1, slope flatter than 45 degrees: x steps, y follows the midpoint between rows.
  while (2 * b2 * (x + 1) < a2 * (2 * y - 1)) {
    ++x;
    if (4 * b2 * x * x + a2 * (2 * y - 1) * (2 * y - 1) - 4 * a2 * b2 > 0) --y;
    mirrors(static_cast<long long>(x), static_cast<long long>(y), colour);
  }
  // Region 2, steeper: y steps, x follows the midpoint between columns.
  while (y > 0) {
    --y;
    if (b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * y * y - 4 * a2 * b2 < 0) ++x;
    mirrors(static_cast<long long>(x), static_cast<long long>(y), colour);
  }
}

}  // namespace

void DrawEllipse(Raster& raster, long long cx, long long cy, long long rx, long long ry,
                 std::uint8_t colour) {
  if (rx < 0 || ry < 0) return;
  if (rx == 0 || ry == 0) {
    raster.HorizontalSpan(cx - rx, cx + rx, cy, colour);
    raster.VerticalSpan(cx, cy - ry, cy + ry, colour);
    return;
  }
  // The curve stays within cx ± rx, cy ± ry.
  if (cx - rx >= 0 && cx + rx < raster.Width() && cy - ry >= 0 && cy + ry < raster.Height()) {
    return WalkEllipse(rx, ry, colour,
                       DirectMirrors{raster.Row(static_cast<int>(cy)) + cx, raster.Width()});
  }
  WalkEllipse(rx, ry, colour, ClippedMirrors{raster, cx, cy});
}

}  // namespace kernel
