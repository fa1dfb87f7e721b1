#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace sdl {

// Spreads pictures over an output area by the mapping rule and remembers what the output holds,
// so that a present where only some source rows changed spreads only the output rows showing
// them.
class AreaSpread {
 public:
  // The output rows of `area` to spread now: all of them, unless the output still holds the last
  // picture of this size spread over this area and only source rows `firstRow` to `lastRow`
  // changed (`lastRow` < 0: the whole picture changed).
  RowSpan RowsToSpread(Size picture, const Area& area, int firstRow, int lastRow);
  // Spreads output rows `rows` of the picture into `out` (pointing at the area's row
  // `rows.first`, rows `pitchBytes` apart); the output then holds the picture.
  void Spread(const std::uint8_t* pixels, Size picture, const ColourTable& colours,
              const Area& area, RowSpan rows, void* out, int pitchBytes);
  // The output lost what it held (a new texture or window surface).
  void Forget() { holds_ = {}; }

 private:
  std::vector<int> columns_;  // source column of each output column
  int columnsFor_ = 0;        // the source width `columns_` was made for
  Size holds_;                // the source size the output was last spread from
  Area area_;                 // and the area it went into
};

}  // namespace sdl
