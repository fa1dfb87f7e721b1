/*
 * Supplies the font accessors without font data: the stroked images are empty spans, and both
 * bitmap tables hold zeros.
 */
#include "platform/fonts/FontImages.h"

#include <array>

namespace fonts {
namespace {
// The bitmap spans have a fixed extent, so arrays of full size must back them.
const std::array<std::uint8_t, 256 * 8> kBitmap8x8{};
const std::array<std::uint8_t, 256 * 16> kText8x16{};
}  // namespace
std::span<const std::uint8_t> TriplexImage() { return {}; }
std::span<const std::uint8_t> SmallImage() { return {}; }
std::span<const std::uint8_t> SansSerifImage() { return {}; }
std::span<const std::uint8_t> EuroImage() { return {}; }
std::span<const std::uint8_t, 256 * 8> Bitmap8x8() { return kBitmap8x8; }
std::span<const std::uint8_t, 256 * 16> TextMode8x16() { return kText8x16; }
}  // namespace fonts
