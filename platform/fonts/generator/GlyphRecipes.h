#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/fonts/generator/Glyph.h"

namespace fontgen {

// The glyphs of our own that the Debian fonts lack, read from data/strokes.txt (its head
// explains the notation). A base names a glyph of the font being built: a printable ASCII
// character, "#NNN" for a code, or "dotless-i".

// A line of a drawn glyph or accent: a stroke, a filled box (two corners), or the font's
// period placed with its centre at the one point.
struct RecipeLine {
  enum class Kind { Stroke, Box, Dot } kind = Kind::Stroke;
  std::vector<Point> points;
};

struct DrawnGlyph {
  int left = 0;
  int right = 0;
  std::vector<RecipeLine> lines;
};

// A base letter with an accent over or under it; `high` places the accent for capitals.
struct ComposedGlyph {
  std::string base;
  std::string accent;
  bool high = false;
};

// Bases set side by side, each `gap` after the ink of the one before.
struct JoinedGlyph {
  int gap = 0;
  std::vector<std::string> bases;
};

// A base turned half round and moved down by `dy`.
struct TurnedGlyph {
  std::string base;
  int dy = 0;
};

struct ShiftedGlyph {
  std::string base;
  int dx = 0;
  int dy = 0;
};

// A box-drawing character: the style of each arm from the cell's centre, 0 none, 1 single line,
// 2 double line.
struct BoxArms {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
};

// A block character: the cell divided into rows of equal parts, 'X' filled.
struct CellPattern {
  std::vector<std::string> rows;
};

using Recipe = std::variant<DrawnGlyph, ComposedGlyph, JoinedGlyph, TurnedGlyph, ShiftedGlyph,
                            BoxArms, CellPattern>;

struct Recipes {
  std::map<int, Recipe> glyphs;                            // by CP437 code
  std::map<std::string, std::vector<RecipeLine>> accents;  // by name
};

// Throws std::runtime_error naming the line of a malformed entry.
Recipes ReadRecipes(const std::filesystem::path& file);

}  // namespace fontgen
