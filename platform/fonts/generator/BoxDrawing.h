#pragma once

#include "platform/fonts/generator/Glyph.h"
#include "platform/fonts/generator/GlyphRecipes.h"

namespace fontgen {

// The character cell of a font in half units, y down: from x = 0 to `width`, from the top line
// to the descender line. Box-drawing lines run to the cell's edges so that neighbours join;
// double lines lie `gapX` / `gapY` either side of the centre lines.
struct CellGeometry {
  int width = 0;
  int top = 0;
  int bottom = 0;
  int gapX = 0;
  int gapY = 0;
};

Glyph BoxDrawingGlyph(const BoxArms& arms, const CellGeometry& cell);
Glyph BlockGlyph(const CellPattern& pattern, const CellGeometry& cell);

}  // namespace fontgen
