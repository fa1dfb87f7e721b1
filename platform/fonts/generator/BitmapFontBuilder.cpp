#include "platform/fonts/generator/BitmapFontBuilder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/host/Cp437.h"

namespace fontgen {

std::map<int, std::vector<std::uint8_t>> ReadBitmapGlyphs(const std::filesystem::path& file,
                                                          int height) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::map<int, std::vector<std::uint8_t>> glyphs;
  std::vector<std::uint8_t>* current = nullptr;
  std::string line;
  int lineNumber = 0;
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + what);
  };
  const auto complete = [&] {
    if (current && static_cast<int>(current->size()) != height)
      fail("glyph needs " + std::to_string(height) + " rows");
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    if (line[0] != ' ') {
      int code = -1;
      if (word != "glyph" || !(words >> code) || code < 0 || code > 255)
        fail("expected glyph CODE");
      complete();
      if (glyphs.count(code)) fail("code given twice");
      current = &glyphs[code];
      continue;
    }
    if (!current || word.size() != 8 || word.find_first_not_of("X.") != std::string::npos) {
      fail("expected a row of 8 X or .");
    }
    std::uint8_t row = 0;
    for (char c : word) row = static_cast<std::uint8_t>((row << 1) | (c == 'X' ? 1 : 0));
    current->push_back(row);
  }
  complete();
  return glyphs;
}

std::vector<std::uint8_t> BuildCp437Bitmaps(const PsfFont& font, int height,
                                            const std::map<int, std::vector<std::uint8_t>>& own) {
  if (font.height != height)
    throw std::runtime_error("console font is not " + std::to_string(height) + " rows high");
  std::vector<std::uint8_t> table;
  std::string missing;
  for (int code = 0; code < 256; ++code) {
    const char32_t unicode = host::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    const std::vector<std::uint8_t>* rows = nullptr;
    if (const auto found = own.find(code); found != own.end()) {
      rows = &found->second;
    } else if (const auto glyph = font.glyphOfUnicode.find(unicode);
               glyph != font.glyphOfUnicode.end()) {
      rows = &font.glyphs[glyph->second];
    }
    if (!rows) {
      missing += " " + std::to_string(code);
      continue;
    }
    table.insert(table.end(), rows->begin(), rows->end());
  }
  if (!missing.empty()) throw std::runtime_error("no bitmap glyph for CP437 codes" + missing);
  return table;
}

}  // namespace fontgen
