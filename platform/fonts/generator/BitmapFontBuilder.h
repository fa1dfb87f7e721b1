#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/fonts/generator/PsfReader.h"

namespace fontgen {

// Bitmap glyphs of our own by CP437 code, read from a file of "glyph CODE" entries each
// followed by one indented row per pixel row ('X' set, '.' clear, 8 a row).
std::map<int, std::vector<std::uint8_t>> ReadBitmapGlyphs(const std::filesystem::path& file,
                                                          int height);

// The 256 glyphs of code page 437 in code order, `height` bytes each: every code's glyph is
// found in the console font by its Unicode character, else taken from `own`. Throws
// std::runtime_error naming the codes that neither holds.
std::vector<std::uint8_t> BuildCp437Bitmaps(const PsfFont& font, int height,
                                            const std::map<int, std::vector<std::uint8_t>>& own);

}  // namespace fontgen
