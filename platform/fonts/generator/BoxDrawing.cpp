#include "platform/fonts/generator/BoxDrawing.h"

#include <algorithm>

namespace fontgen {
namespace {

constexpr int kNone = 0;
constexpr int kSingle = 1;
constexpr int kDouble = 2;

// One arm seen from the cell's centre along its own axis: `edge` is where it leaves the cell,
// `inward` the direction towards the centre (+1 or -1).
struct Arm {
  int style;
  int opposite;  // style of the arm on the far side of the centre
  int sideLow;   // style of the crossing arm on the side of the lower line offset
  int sideHigh;  // ... and of the higher one
};

// Where a line of an arm, at `offset` from the arm's centre line, ends towards the centre,
// as an offset from the centre along the arm's axis (negative = before the crossing axis).
// `gap` is the crossing lines' distance from their centre line.
int LineEnd(const Arm& arm, int offset, int gap) {
  const int crossing = std::max(arm.sideLow, arm.sideHigh);
  const bool crossingPasses = arm.sideLow != kNone && arm.sideHigh != kNone;
  const int nearLine = -gap;
  const int farLine = gap;
  if (crossing == kNone || crossing == kSingle) return 0;
  // The crossing arms are double.
  if (arm.style == kSingle) {
    if (arm.opposite != kNone) return 0;  // a single line runs through a double one
    return crossingPasses ? nearLine : farLine;
  }
  // Double meets double: each line turns into the crossing arm on its own side, or, without
  // one there, runs on to the far crossing line to close the corner.
  const int side = offset < 0 ? arm.sideLow : arm.sideHigh;
  return side != kNone ? nearLine : farLine;
}

std::vector<int> Offsets(int style, int gap) {
  if (style == kSingle) return {0};
  if (style == kDouble) return {-gap, gap};
  return {};
}

}  // namespace

Glyph BoxDrawingGlyph(const BoxArms& arms, const CellGeometry& cell) {
  Glyph glyph;
  glyph.left = 0;
  glyph.right = cell.width;
  const int cx = cell.width / 2;
  const int cy = (cell.top + cell.bottom) / 2;
  const Arm left{arms.left, arms.right, arms.up, arms.down};
  const Arm right{arms.right, arms.left, arms.up, arms.down};
  const Arm up{arms.up, arms.down, arms.left, arms.right};
  const Arm down{arms.down, arms.up, arms.left, arms.right};
  for (int oy : Offsets(left.style, cell.gapY)) {
    glyph.strokes.push_back({{0, cy + oy}, {cx + LineEnd(left, oy, cell.gapX), cy + oy}});
  }
  for (int oy : Offsets(right.style, cell.gapY)) {
    glyph.strokes.push_back({{cell.width, cy + oy}, {cx - LineEnd(right, oy, cell.gapX), cy + oy}});
  }
  for (int ox : Offsets(up.style, cell.gapX)) {
    glyph.strokes.push_back({{cx + ox, cell.top}, {cx + ox, cy + LineEnd(up, ox, cell.gapY)}});
  }
  for (int ox : Offsets(down.style, cell.gapX)) {
    glyph.strokes.push_back({{cx + ox, cell.bottom}, {cx + ox, cy - LineEnd(down, ox, cell.gapY)}});
  }
  return glyph;
}

Glyph BlockGlyph(const CellPattern& pattern, const CellGeometry& cell) {
  Glyph glyph;
  glyph.left = 0;
  glyph.right = cell.width;
  const int rows = static_cast<int>(pattern.rows.size());
  const int height = cell.bottom - cell.top;
  for (int r = 0; r < rows; ++r) {
    const std::string& row = pattern.rows[static_cast<std::size_t>(r)];
    const int columns = static_cast<int>(row.size());
    const int y1 = cell.top + height * r / rows;
    const int y2 = cell.top + height * (r + 1) / rows;
    // Runs of filled parts become one box each.
    for (int c = 0; c < columns;) {
      if (row[static_cast<std::size_t>(c)] != 'X') {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns && row[static_cast<std::size_t>(end)] == 'X') ++end;
      glyph.boxes.push_back({{cell.width * c / columns, y1}, {cell.width * end / columns, y2}});
      c = end;
    }
  }
  return glyph;
}

}  // namespace fontgen
