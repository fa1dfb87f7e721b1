#pragma once

#include <vector>

namespace fontgen {

// A point in half units of the Hershey grid: x to the right of the glyph's reference, y down;
// the cap line lies at -24, the x-height at -10, the baseline at 18 and the descender line at
// 32 (Hershey's -12, -5, 9 and 16, doubled so that halves can be written).
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kHalfUnits = 2;
inline constexpr int kCapLine = -12 * kHalfUnits;
inline constexpr int kXHeight = -5 * kHalfUnits;
inline constexpr int kBaseline = 9 * kHalfUnits;
inline constexpr int kDescenderLine = 16 * kHalfUnits;

struct FilledBox {
  Point corner1;
  Point corner2;
};

// One glyph: pen strokes (polylines) and filled boxes between `left` and `right`, the glyph's
// advance being right - left.
struct Glyph {
  int left = 0;
  int right = 0;
  std::vector<std::vector<Point>> strokes;
  std::vector<FilledBox> boxes;
};

struct InkBox {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  bool empty = true;
};

InkBox InkOf(const Glyph& glyph);
Glyph Moved(const Glyph& glyph, int dx, int dy);
// Adds the strokes and boxes of `part`, moved by (dx, dy), to `glyph`.
void AddMoved(Glyph& glyph, const Glyph& part, int dx, int dy);

}  // namespace fontgen
