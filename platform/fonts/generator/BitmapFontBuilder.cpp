/*
 * Builds a table of 256 bitmap glyphs in code page 437 order, going from code to Unicode character
 * to glyph. The two layouts give that second step for fonts ordered by code page. The order of the
 * sources matters, as the first one that holds a character supplies its glyph.
 */
#include "platform/fonts/generator/BitmapFontBuilder.h"

#include <stdexcept>
#include <string>

#include "platform/host/Cp437.h"

namespace fontgen {

std::map<char32_t, std::size_t> CodePage437Layout() {
  std::map<char32_t, std::size_t> layout;
  for (std::size_t code = 0; code < 256; ++code) {
    // emplace keeps the lower code if two codes give the same character.
    layout.emplace(host::Cp437ToUnicode(static_cast<std::uint8_t>(code)), code);
  }
  return layout;
}

// Code page 865 is code page 437 with ø, Ø and ¤ in place of ¢, ¥ and ».
std::map<char32_t, std::size_t> CodePage865Layout() {
  std::map<char32_t, std::size_t> layout = CodePage437Layout();
  const std::pair<char32_t, char32_t> replaced[] = {
      {U'\u00A2', U'\u00F8'}, {U'\u00A5', U'\u00D8'}, {U'\u00BB', U'\u00A4'}};
  for (const auto& [old, now] : replaced) {
    // The new character takes over the old one's glyph index: ø is then found at 155, where code
    // page 437 has ¢.
    const auto found = layout.find(old);
    layout.emplace(now, found->second);
    layout.erase(found);
  }
  return layout;
}

std::vector<std::uint8_t> BuildCp437Bitmaps(const std::vector<BitmapSource>& sources, int height) {
  for (const BitmapSource& source : sources) {
    if (source.font.height != height)
      throw std::runtime_error("console font is not " + std::to_string(height) + " rows high");
  }
  std::vector<std::uint8_t> table;
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = host::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    const std::vector<std::uint8_t>* rows = nullptr;
    for (const BitmapSource& source : sources) {
      const auto glyph = source.glyphOfUnicode.find(unicode);
      // An index past the font's last glyph counts as absent, and the next source is tried.
      if (glyph != source.glyphOfUnicode.end() && glyph->second < source.font.glyphs.size()) {
        rows = &source.font.glyphs[glyph->second];
        break;
      }
    }
    if (!rows) {
      // Gathered rather than thrown at once, so that one error names all missing codes.
      missing += " " + std::to_string(code);
      continue;
    }
    table.insert(table.end(), rows->begin(), rows->end());
  }
  if (!missing.empty()) throw std::runtime_error("no bitmap glyph for CP437 codes" + missing);
  return table;
}

}  // namespace fontgen
