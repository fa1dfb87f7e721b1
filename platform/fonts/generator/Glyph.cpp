/*
 * Measures and moves glyphs. Strokes and boxes are treated alike throughout, and the edges that
 * give the advance are kept apart from the ink.
 */
#include "platform/fonts/generator/Glyph.h"

#include <algorithm>

namespace fontgen {
namespace {

void Include(InkBox& box, Point p) {
  // The first point replaces the default zeros, which would otherwise pull the origin into the
  // bounds.
  if (box.empty) {
    box = {p.x, p.x, p.y, p.y, false};
    return;
  }
  box.minX = std::min(box.minX, p.x);
  box.maxX = std::max(box.maxX, p.x);
  box.minY = std::min(box.minY, p.y);
  box.maxY = std::max(box.maxY, p.y);
}

}  // namespace

InkBox InkOf(const Glyph& glyph) {
  InkBox box;
  for (const auto& stroke : glyph.strokes) {
    for (Point p : stroke) Include(box, p);
  }
  for (const FilledBox& b : glyph.boxes) {
    Include(box, b.corner1);
    Include(box, b.corner2);
  }
  return box;
}

// Leaves the edges of `glyph` alone. `part` must be a different object, since `glyph` grows while
// `part` is being walked.
void AddMoved(Glyph& glyph, const Glyph& part, int dx, int dy) {
  for (const auto& stroke : part.strokes) {
    std::vector<Point>& added = glyph.strokes.emplace_back();
    for (Point p : stroke) added.push_back({p.x + dx, p.y + dy});
  }
  for (const FilledBox& b : part.boxes) {
    glyph.boxes.push_back(
        {{b.corner1.x + dx, b.corner1.y + dy}, {b.corner2.x + dx, b.corner2.y + dy}});
  }
}

// Both edges move by dx, so the advance stays the same.
Glyph Moved(const Glyph& glyph, int dx, int dy) {
  Glyph moved;
  moved.left = glyph.left + dx;
  moved.right = glyph.right + dx;
  AddMoved(moved, glyph, dx, dy);
  return moved;
}

}  // namespace fontgen
