#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

}  // namespace sdl
