#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/Screen.h"

namespace sdl {

// 32-bit pixels 0xAARRGGBB of the colour numbers 0..255, each 6-bit intensity v as
// round(v * 255 / 63).
using ColourTable = std::array<std::uint32_t, 256>;

ColourTable ExpandPalette(std::span<const host::Rgb6> palette);

// Expands `height` rows of `width` colour numbers (row after row) into 32-bit pixels; the
// output rows are `pitchBytes` apart.
void ExpandPixels(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                  void* out, int pitchBytes);

// The source column that each of `areaWidth` output columns shows, by nearest neighbour on pixel
// centres: floor((d + 0.5) * width / areaWidth).
std::vector<int> NearestColumns(int width, int areaWidth);

// Expands and spreads `width` x `height` colour numbers over `columns.size()` x `areaHeight`
// 32-bit pixels in one pass, rows by the same rule as the columns; output rows are
// `pitchBytes` apart.
void ExpandScaled(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                  std::span<const int> columns, int areaHeight, void* out, int pitchBytes);

// Output rows [first, first + count) of that spread, `out` pointing at row `first`.
void ExpandScaledRows(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                      std::span<const int> columns, int areaHeight, int first, int count, void* out,
                      int pitchBytes);

// The output rows, first and count, that show source rows `firstSource` to `lastSource` when
// `sourceSize` rows are spread over `areaSize` by the rule above.
struct RowSpan {
  int first = 0;
  int count = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};
RowSpan OutputRowsShowing(int firstSource, int lastSource, int sourceSize, int areaSize);

}  // namespace sdl
