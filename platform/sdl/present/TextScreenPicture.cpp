/*
 * Turns a text screen into palette-numbered pixels: the host renderer fills the whole image first,
 * then the underline cursor is painted over it. The colour table is expanded once at construction,
 * so rendering changes only the pixels.
 */
#include "platform/sdl/present/TextScreenPicture.h"

#include <algorithm>
#include <span>

namespace sdl {
namespace {

// The cursor is the cell's 14th and 15th scan line, as the VGA text mode sets it.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

}  // namespace

TextScreenPicture::TextScreenPicture(host::TextFont font)
    : font_(font), colours_(ExpandPalette(host::TextPalette())) {}

void TextScreenPicture::Render(const host::TextScreen& text, bool cursorShown) {
  host::RenderTextScreen(text, font_, pixels_);
  if (!cursorShown) return;
  // Clamping keeps the cell lookup and the pixel writes inside the screen: a cursor at column 80
  // is drawn in column 79.
  const int column = std::clamp(text.cursorColumn, 0, host::kTextColumns - 1);
  const int row = std::clamp(text.cursorRow, 0, host::kTextRows - 1);
  const auto colour = static_cast<std::uint8_t>(text.At(column, row).attribute & 0x0F);
  for (int line = kCursorFirstLine; line <= kCursorLastLine; ++line) {
    const int y = row * host::kTextCellHeight + line;
    std::uint8_t* start = pixels_.data() + static_cast<std::size_t>(y) * host::kTextImageWidth +
                          static_cast<std::size_t>(column) * host::kTextCellWidth;
    std::fill(start, start + 8, colour);
  }
}

}  // namespace sdl
