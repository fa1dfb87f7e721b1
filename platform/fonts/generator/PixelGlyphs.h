#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fontgen {

// Glyphs drawn on the pixel grid of a font's design size (data/litt.txt explains the
// notation): points in pixels, x right from the ink's left column, y up from the baseline.
struct PixelPoint {
  double x = 0;
  double y = 0;
};
using PixelStroke = std::vector<PixelPoint>;  // one point: a solid dot

struct PixelGlyph {
  std::optional<double> inkLeft;  // pixels from the glyph's left edge to the ink
  std::optional<double> advance;  // pixels
  std::vector<PixelStroke> strokes;
};

struct PixelGlyphs {
  std::map<int, PixelGlyph> glyphs;                         // by CP437 code
  std::map<std::string, std::vector<PixelStroke>> accents;  // centred on x = 0
};

// Throws std::runtime_error naming the line of a malformed entry.
PixelGlyphs ReadPixelGlyphs(const std::filesystem::path& file);

}  // namespace fontgen
