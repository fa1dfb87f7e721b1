/*
 * Turns 8-bit colour numbers into 32-bit pixels through a 256-entry table and stretches them by
 * integer nearest neighbour. The palette becomes the table and the two widths become a list of
 * source columns; the row loop then reads both, so the list must come from the same source width
 * as the pixels. The last function runs the row rule backwards, from source rows to output rows.
 * Nothing is kept between calls.
 */
#include "platform/sdl/present/PaletteExpansion.h"

#include <algorithm>
#include <cstring>

namespace sdl {

ColourTable ExpandPalette(std::span<const host::Rgb6> palette) {
  ColourTable table{};
  // Numbers past the end of a short palette stay opaque black, so every byte value has an entry.
  table.fill(0xFF000000u);
  for (std::size_t n = 0; n < palette.size() && n < table.size(); ++n) {
    const host::Rgb6 entry = palette[n];
    table[n] = 0xFF000000u | std::uint32_t{host::To8Bit(entry.r)} << 16 |
               std::uint32_t{host::To8Bit(entry.g)} << 8 | std::uint32_t{host::To8Bit(entry.b)};
  }
  return table;
}

void ExpandPixels(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                  void* out, int pitchBytes) {
  auto* rowStart = static_cast<std::uint8_t*>(out);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(rowStart);
    const std::uint8_t* source = colours + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x] = table[source[x]];
    rowStart += pitchBytes;
  }
}

std::vector<int> NearestColumns(int width, int areaWidth) {
  std::vector<int> columns(static_cast<std::size_t>(std::max(areaWidth, 0)));
  for (int d = 0; d < areaWidth; ++d) {
    // With width 2 and areaWidth 3 this gives columns 0, 1, 1. The quotient stays below width even
    // for the last d, so the result can index a source row directly.
    columns[static_cast<std::size_t>(d)] =
        static_cast<int>((2LL * d + 1) * width / (2LL * areaWidth));
  }
  return columns;
}

void ExpandScaled(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                  std::span<const int> columns, int areaHeight, void* out, int pitchBytes) {
  ExpandScaledRows(colours, width, height, table, columns, areaHeight, 0, areaHeight, out,
                   pitchBytes);
}

void ExpandScaledRows(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                      std::span<const int> columns, int areaHeight, int first, int count, void* out,
                      int pitchBytes) {
  auto* rowStart = static_cast<std::uint8_t*>(out);
  const std::uint8_t* previousRow = nullptr;
  // No source row is -1, so the first pass expands a row and previousRow is set before it is
  // copied from.
  int previousSource = -1;
  const std::size_t rowBytes = columns.size() * sizeof(std::uint32_t);
  for (int d = first; d < first + count; ++d) {
    // d counts from the top of the whole area, not from `first`, so a partial spread picks the
    // same source rows as a full one.
    const auto sourceRow = static_cast<int>((2LL * d + 1) * height / (2LL * areaHeight));
    if (sourceRow == previousSource) {
      // A source row shown twice is copied, not expanded again.
      std::memcpy(rowStart, previousRow, rowBytes);
    } else {
      auto* row = reinterpret_cast<std::uint32_t*>(rowStart);
      const std::uint8_t* source = colours + static_cast<std::size_t>(sourceRow) * width;
      for (std::size_t x = 0; x < columns.size(); ++x) {
        row[x] = table[source[static_cast<std::size_t>(columns[x])]];
      }
      previousSource = sourceRow;
    }
    previousRow = rowStart;
    rowStart += pitchBytes;
  }
}

RowSpan OutputRowsShowing(int firstSource, int lastSource, int sourceSize, int areaSize) {
  if (sourceSize <= 0 || areaSize <= 0 || lastSource < firstSource) return {};
  // Output row d shows source row floor((2d + 1) * source / (2 * area)): the first d showing
  // row s or later is ceil((2 * s * area - source) / (2 * source)).
  const auto firstShowing = [&](long long row) {
    const long long numerator = 2 * row * areaSize - sourceSize;
    const long long d =
        numerator <= 0 ? 0 : (numerator + 2LL * sourceSize - 1) / (2LL * sourceSize);
    return static_cast<int>(std::min<long long>(d, areaSize));
  };
  const int first = firstShowing(std::max(firstSource, 0));
  // The end is the first output row that shows the row after lastSource. With 2 source rows over
  // 3, row 1 gives first 1 and end 3, so count 2. When shrinking, a source row may show nowhere:
  // row 0 of 4 over 2 gives 0 and 0, an empty span.
  const int end = firstShowing(std::min<long long>(lastSource, sourceSize - 1) + 1);
  return {first, std::max(end - first, 0)};
}

}  // namespace sdl
