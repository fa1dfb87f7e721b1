/*
 * Reads glyph recipes line by line into a map of glyphs by code and a map of accents by name. A
 * line without indent opens an entry and points body_ at whatever its indented lines are to fill;
 * those lines then go there. A line that fails a check throws, so a caller gets the whole set of
 * recipes or none. Bases and accents are stored as the names found, without checking that they
 * exist.
 */
#include "platform/fonts/generator/GlyphRecipes.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fontgen {
namespace {

class RecipeParser {
 public:
  explicit RecipeParser(const std::filesystem::path& file) : file_(file) {}

  Recipes Parse() {
    std::ifstream in(file_);
    if (!in) throw std::runtime_error("cannot open " + file_.string());
    std::string line;
    while (std::getline(in, line)) {
      ++lineNumber_;
      if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
      std::istringstream words(line);
      std::string first;
      // Blank lines are passed over without closing the open entry, so its body may go on after
      // them.
      if (!(words >> first)) continue;
      if (indented) {
        BodyLine(first, words);
      } else {
        Entry(first, words);
      }
    }
    // A member is not moved on return by itself; without std::move both maps would be copied. The
    // parser is spent afterwards.
    return std::move(recipes_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(file_.string() + ":" + std::to_string(lineNumber_) + ": " + what);
  }

  int Integer(std::istringstream& words, const char* what) {
    int value = 0;
    if (!(words >> value)) Fail(std::string("expected ") + what);
    return value;
  }

  std::string Word(std::istringstream& words, const char* what) {
    std::string word;
    if (!(words >> word)) Fail(std::string("expected ") + what);
    return word;
  }

  // Hershey units, halves allowed, as half units.
  int HalfUnits(const std::string& text) {
    // stod stops at the first character it can't use, so `used` must reach the end of the text:
    // "3x" is refused. "-4.5" gives -9, while "0.3" would be 0.6 half units and is refused too.
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(text, &used);
    } catch (const std::exception&) {
      Fail("bad number '" + text + "'");
    }
    const double half = value * kHalfUnits;
    if (used != text.size() || half != std::round(half)) Fail("bad number '" + text + "'");
    return static_cast<int>(half);
  }

  Point ParsePoint(const std::string& text) {
    // "3,-4.5" gives (6, -9). The words are split at spaces beforehand, so a point can't have a
    // space around its comma.
    const auto comma = text.find(',');
    if (comma == std::string::npos) Fail("expected x,y but found '" + text + "'");
    return {HalfUnits(text.substr(0, comma)), HalfUnits(text.substr(comma + 1))};
  }

  void NewGlyph(int code, Recipe recipe) {
    if (code < 32 || code > 254) Fail("code out of 32..254");
    // emplace leaves an existing entry as it is and reports false, which makes a repeated code an
    // error whatever the kinds of the two entries.
    if (!recipes_.glyphs.emplace(code, std::move(recipe)).second) Fail("code given twice");
  }

  void Entry(const std::string& keyword, std::istringstream& words) {
    // Closes the entry before. Kinds that take no body leave it so, and an indented line after
    // them is then an error.
    body_ = std::monostate{};
    if (keyword == "glyph") {
      const int code = Integer(words, "code");
      DrawnGlyph glyph;
      glyph.left = HalfUnits(Word(words, "left edge"));
      glyph.right = HalfUnits(Word(words, "right edge"));
      NewGlyph(code, std::move(glyph));
      // The pointer goes to the recipe inside the map, not to the local glyph, which has been
      // moved from. Nodes of a std::map stay in place as others are added, so it holds while the
      // body is read.
      body_ = &std::get<DrawnGlyph>(recipes_.glyphs[code]).lines;
    } else if (keyword == "accent") {
      const std::string name = Word(words, "accent name");
      // Must come before the lookup below, as operator[] creates the accent.
      if (recipes_.accents.count(name)) Fail("accent given twice");
      body_ = &recipes_.accents[name];
    } else if (keyword == "compose") {
      const int code = Integer(words, "code");
      ComposedGlyph glyph;
      glyph.base = Word(words, "base");
      glyph.accent = Word(words, "accent");
      std::string place;
      if (words >> place) {
        if (place != "high") Fail("expected 'high' or nothing after the accent");
        glyph.high = true;
      }
      NewGlyph(code, std::move(glyph));
    } else if (keyword == "join") {
      const int code = Integer(words, "code");
      JoinedGlyph glyph;
      glyph.gap = HalfUnits(Word(words, "gap"));
      std::string base;
      while (words >> base) glyph.bases.push_back(base);
      // The bases take up the rest of the line, so the check for leftover words at the end finds
      // none here.
      if (glyph.bases.size() < 2) Fail("join needs two bases or more");
      NewGlyph(code, std::move(glyph));
    } else if (keyword == "turn") {
      const int code = Integer(words, "code");
      TurnedGlyph glyph;
      glyph.base = Word(words, "base");
      glyph.dy = HalfUnits(Word(words, "dy"));
      NewGlyph(code, std::move(glyph));
    } else if (keyword == "shift") {
      const int code = Integer(words, "code");
      ShiftedGlyph glyph;
      glyph.base = Word(words, "base");
      glyph.dx = HalfUnits(Word(words, "dx"));
      glyph.dy = HalfUnits(Word(words, "dy"));
      NewGlyph(code, std::move(glyph));
    } else if (keyword == "lines") {
      const int code = Integer(words, "code");
      BoxArms arms;
      int* styles[] = {&arms.up, &arms.down, &arms.left, &arms.right};
      for (int* style : styles) {
        *style = Integer(words, "arm style");
        if (*style < 0 || *style > 2) Fail("arm style is 0, 1 or 2");
      }
      NewGlyph(code, arms);
    } else if (keyword == "cells") {
      const int code = Integer(words, "code");
      // Stored empty first, so that the rows can be added in place.
      NewGlyph(code, CellPattern{});
      body_ = &std::get<CellPattern>(recipes_.glyphs[code]);
    } else {
      Fail("unknown entry '" + keyword + "'");
    }
    std::string rest;
    if (words >> rest) Fail("unexpected '" + rest + "'");
  }

  void BodyLine(const std::string& first, std::istringstream& words) {
    if (auto* cells = std::get_if<CellPattern*>(&body_)) {
      if (first.find_first_not_of("X.") != std::string::npos) Fail("cell rows hold X and .");
      // The first row sets the width for the rest of the entry.
      if (!(*cells)->rows.empty() && (*cells)->rows.front().size() != first.size()) {
        Fail("cell rows differ in length");
      }
      (*cells)->rows.push_back(first);
      return;
    }
    auto* lines = std::get_if<std::vector<RecipeLine>*>(&body_);
    if (!lines) Fail("indented line outside a glyph, accent or cells entry");
    RecipeLine line;
    std::string word = first;
    if (word == "box" || word == "dot") {
      line.kind = word == "box" ? RecipeLine::Kind::Box : RecipeLine::Kind::Dot;
      // The keyword is not a point, so it is dropped and only the words after it are parsed.
      word.clear();
    }
    if (!word.empty()) line.points.push_back(ParsePoint(word));
    while (words >> word) line.points.push_back(ParsePoint(word));
    const std::size_t wanted = line.kind == RecipeLine::Kind::Box ? 2 : 1;
    // A box needs exactly two points, a dot exactly one, and a stroke two or more.
    if (line.kind != RecipeLine::Kind::Stroke ? line.points.size() != wanted
                                              : line.points.size() < 2) {
      Fail("wrong number of points");
    }
    (*lines)->push_back(std::move(line));
  }

  const std::filesystem::path& file_;
  int lineNumber_ = 0;
  Recipes recipes_;
  // Where indented lines go: nowhere, to the lines of a glyph or accent, or to a cell pattern. The
  // pointers are into recipes_, which owns the targets.
  std::variant<std::monostate, std::vector<RecipeLine>*, CellPattern*> body_;
};

}  // namespace

Recipes ReadRecipes(const std::filesystem::path& file) { return RecipeParser(file).Parse(); }

}  // namespace fontgen
