#include "platform/sdl/PaletteExpansion.h"

namespace sdl {

ColourTable ExpandPalette(std::span<const host::Rgb6> palette) {
  ColourTable table{};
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

}  // namespace sdl
