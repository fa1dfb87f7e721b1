#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextCaches.h"
#include "platform/kernel/TextStyle.h"

namespace kernel {

// Draws CP437 text with (x, y) the top left of the text. Horizontal text runs right from x;
// its top line lies at y, one descender depth (at the text's size) above the cap line, which
// leaves room for accents on capitals. Turned text (direction 1) is the same text turned a
// quarter turn counter-clockwise: it reads bottom to top and fills the area right of x and
// below y, its first character at the bottom. `font` null means the 8 x 8 bitmap font 0
// (size n: 8n x 8n cells; size 0 counts as 1). Codes below 32 and code 255 draw nothing and
// advance like a blank. `caches`, where given, are the stroked font's: its glyphs and whole
// texts are drawn from what they keep (without them each glyph is stroked). Draws without
// allocating, but for the first text kept in a store, which reserves its fixed memory.
void DrawText(Raster& raster, const TextStyle& style, const StrokeFont* font, int x, int y,
              std::string_view cp437, std::uint8_t colour, TextCaches* caches = nullptr);

// The text's extent in pixels along its reading direction, and across it (top line to
// descender line, 8n for font 0).
int TextWidth(const TextStyle& style, const StrokeFont* font, std::string_view cp437);
int TextHeight(const TextStyle& style, const StrokeFont* font);

// Scale of the size table: sizes 1 to 10 as a fraction of the design size (size 4); any other
// size gives 1/1 (size 0 scales by the user factors of SetUserCharSize instead).
struct SizeFactor {
  int numerator;
  int denominator;
};
SizeFactor StrokeSizeFactor(int size);

}  // namespace kernel
