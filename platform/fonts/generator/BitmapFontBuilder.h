#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/fonts/generator/PsfReader.h"

namespace fontgen {

// A console font and how its glyphs are found by Unicode character: through the font's own
// table, or, for a font without one, through the code page its glyphs are ordered in.
struct BitmapSource {
  PsfFont font;
  std::map<char32_t, std::size_t> glyphOfUnicode;
};

// Layouts of fonts that hold a code page in code order: the Unicode character of each glyph.
std::map<char32_t, std::size_t> CodePage437Layout();
std::map<char32_t, std::size_t> CodePage865Layout();

// The 256 glyphs of code page 437 in code order, `height` bytes each: each code's glyph is
// looked up by its Unicode character in the sources in turn. Throws std::runtime_error naming
// the codes that no source holds.
std::vector<std::uint8_t> BuildCp437Bitmaps(const std::vector<BitmapSource>& sources, int height);

}  // namespace fontgen
