/*
 * Turns text cells into colour numbers one pixel row at a time; the full picture is 400 such rows.
 */
#include "platform/host/TextScreenImage.h"

#include "platform/host/StandardPalette.h"

namespace host {

const std::array<Rgb6, 16>& TextPalette() { return kStandardPalette16; }

void RenderTextRow(const TextScreen& text, int y, TextFont font,
                   std::span<std::uint8_t, kTextImageWidth> row) {
  const int textRow = y / kTextCellHeight;
  const int glyphRow = y % kTextCellHeight;
  std::uint8_t* out = row.data();
  for (int column = 0; column < kTextColumns; ++column) {
    const TextCell& cell = text.At(column, textRow);
    const auto foreground = static_cast<std::uint8_t>(cell.attribute & 0x0F);
    const auto background = static_cast<std::uint8_t>(cell.attribute >> 4);
    const std::uint8_t bits =
        font[static_cast<std::size_t>(cell.character * kTextCellHeight + glyphRow)];
    for (int bit = 7; bit >= 0; --bit) *out++ = (bits >> bit) & 1 ? foreground : background;
    // Bit 0 is the 8th pixel, which these codes repeat in the 9th column.
    const bool joins = cell.character >= 0xC0 && cell.character <= 0xDF;
    *out++ = joins && (bits & 1) ? foreground : background;
  }
}

void RenderTextScreen(const TextScreen& text, TextFont font,
                      std::span<std::uint8_t, kTextImageWidth * kTextImageHeight> pixels) {
  for (int y = 0; y < kTextImageHeight; ++y) {
    RenderTextRow(
        text, y, font,
        std::span<std::uint8_t, kTextImageWidth>(
            pixels.data() + static_cast<std::size_t>(y) * kTextImageWidth, kTextImageWidth));
  }
}

}  // namespace host
