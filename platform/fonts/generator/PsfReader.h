#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace fontgen {

// A console bitmap font 8 pixels wide: `height` bytes per glyph, top row first, bit 7 leftmost.
struct PsfFont {
  int height = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;
  std::map<char32_t, std::size_t> glyphOfUnicode;  // from the font's Unicode table, if any
};

// Reads a gzip-compressed PC Screen Font (version 1 or 2). Throws std::runtime_error when the
// file is unreadable, malformed or not 8 pixels wide.
PsfFont ReadPsfFile(const std::filesystem::path& file);

}  // namespace fontgen
