/*
 * Converts pictures of palette indices to 32-bit pixels. ExpandPalette builds a table of ready
 * pixel values, and ExpandPixels or ExpandScaled looks up each index in it. For scaled output,
 * NearestColumns works out the source column of each output column beforehand, so ExpandScaled
 * does no division per pixel.
 */
#include "platform/sdl/PaletteExpansion.h"

#include <algorithm>
#include <cstring>

namespace sdl {

ColourTable ExpandPalette(std::span<const host::Rgb6> palette) {
  ColourTable table{};
  // Entries beyond a short palette stay opaque black.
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
    // The pitch is in bytes and may exceed the row's pixels, so rows are stepped by bytes.
    rowStart += pitchBytes;
  }
}

std::vector<int> NearestColumns(int width, int areaWidth) {
  std::vector<int> columns(static_cast<std::size_t>(std::max(areaWidth, 0)));
  for (int d = 0; d < areaWidth; ++d) {
    // Samples at the centre of each output column: from 320 to 640, columns 0 and 1 take source 0,
    // and column 2 takes 5 * 320 / 1280 = 1. The last, 639, takes 319, so the index stays below
    // width.
    columns[static_cast<std::size_t>(d)] =
        static_cast<int>((2LL * d + 1) * width / (2LL * areaWidth));
  }
  return columns;
}

void ExpandScaled(const std::uint8_t* colours, int width, int height, const ColourTable& table,
                  std::span<const int> columns, int areaHeight, void* out, int pitchBytes) {
  auto* rowStart = static_cast<std::uint8_t*>(out);
  const std::uint8_t* previousRow = nullptr;
  // No source row is -1, so the first row is expanded and previousRow is set before any copy.
  int previousSource = -1;
  const std::size_t rowBytes = columns.size() * sizeof(std::uint32_t);
  for (int d = 0; d < areaHeight; ++d) {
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

}  // namespace sdl
