#pragma once

#include <cstdint>
#include <span>

namespace fonts {

// Stroked font images in the kernel's font format, generated at build time.
std::span<const std::uint8_t> TriplexImage();    // font 1, file TRIP
std::span<const std::uint8_t> SmallImage();      // font 2, file LITT
std::span<const std::uint8_t> SansSerifImage();  // font 3, file SANS
std::span<const std::uint8_t> EuroImage();       // font 9, file EURO

// The 8 x 8 bitmap font 0 in CP437 order: 8 bytes per glyph, top row first, bit 7 leftmost.
std::span<const std::uint8_t, 256 * 8> Bitmap8x8();

// The 8 x 16 text-mode font in CP437 order: 16 bytes per glyph, top row first, bit 7 leftmost.
std::span<const std::uint8_t, 256 * 16> TextMode8x16();

}  // namespace fonts
