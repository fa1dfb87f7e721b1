#include "platform/kernel/Ellipse.h"

namespace kernel {
namespace {

void PlotSymmetric(Raster& raster, long cx, long cy, long x, long y, std::uint8_t colour) {
  raster.Plot(cx + x, cy + y, colour);
  if (x != 0) raster.Plot(cx - x, cy + y, colour);
  if (y != 0) raster.Plot(cx + x, cy - y, colour);
  if (x != 0 && y != 0) raster.Plot(cx - x, cy - y, colour);
}

}  // namespace

void DrawEllipse(Raster& raster, long cx, long cy, long rx, long ry, std::uint8_t colour) {
  if (rx < 0 || ry < 0) return;
  if (rx == 0 || ry == 0) {
    raster.HorizontalSpan(cx - rx, cx + rx, cy, colour);
    raster.VerticalSpan(cx, cy - ry, cy + ry, colour);
    return;
  }
  const long long a2 = static_cast<long long>(rx) * rx;
  const long long b2 = static_cast<long long>(ry) * ry;
  long long x = 0;
  long long y = ry;
  PlotSymmetric(raster, cx, cy, 0, ry, colour);
  // Region 1, slope flatter than 45 degrees: x steps, y follows the midpoint between rows.
  while (2 * b2 * (x + 1) < a2 * (2 * y - 1)) {
    ++x;
    if (4 * b2 * x * x + a2 * (2 * y - 1) * (2 * y - 1) - 4 * a2 * b2 > 0) --y;
    PlotSymmetric(raster, cx, cy, static_cast<long>(x), static_cast<long>(y), colour);
  }
  // Region 2, steeper: y steps, x follows the midpoint between columns.
  while (y > 0) {
    --y;
    if (b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * y * y - 4 * a2 * b2 < 0) ++x;
    PlotSymmetric(raster, cx, cy, static_cast<long>(x), static_cast<long>(y), colour);
  }
}

}  // namespace kernel
