#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/host/Screen.h"

namespace host {

// The text screen as the VGA shows it: 80 x 25 cells of 9 x 16 pixels, 16 colours.
inline constexpr int kTextCellWidth = 9;
inline constexpr int kTextCellHeight = 16;
inline constexpr int kTextImageWidth = kTextColumns * kTextCellWidth;  // 720
inline constexpr int kTextImageHeight = kTextRows * kTextCellHeight;   // 400

using TextFont = std::span<const std::uint8_t, 256 * kTextCellHeight>;

// The 16 colours of the text screen (6-bit intensities).
const std::array<Rgb6, 16>& TextPalette();

// Colour numbers of pixel row `y` (0..399) of the text screen into `row` (720 bytes). Each cell
// shows its glyph from `font` (8 x 16, bit 7 leftmost) in the attribute's low nibble on its high
// nibble; the 9th column is background, except for codes 0xC0..0xDF where it repeats the 8th so
// that line-drawing characters join. No cursor; blinking characters are shown on.
void RenderTextRow(const TextScreen& text, int y, TextFont font,
                   std::span<std::uint8_t, kTextImageWidth> row);

// The whole 720 x 400 picture, row after row.
void RenderTextScreen(const TextScreen& text, TextFont font,
                      std::span<std::uint8_t, kTextImageWidth * kTextImageHeight> pixels);

}  // namespace host
