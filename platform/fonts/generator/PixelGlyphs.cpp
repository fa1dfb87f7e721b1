/*
 * Parses a text of pixel-grid drawings, one glyph or named accent per line, into maps of strokes.
 * The first word of a line decides its kind; the rest is taken word by word from one stream, so
 * the helpers depend on being called in the order of the notation. A repeated code or accent name
 * is an error, not an override.
 */
#include "platform/fonts/generator/PixelGlyphs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fontgen {
namespace {

class PixelGlyphParser {
 public:
  explicit PixelGlyphParser(const std::filesystem::path& file) : file_(file) {}

  PixelGlyphs Parse() {
    std::ifstream in(file_);
    if (!in) throw std::runtime_error("cannot open " + file_.string());
    std::string line;
    while (std::getline(in, line)) {
      // Counted before comments and blank lines are skipped, so that errors name the line as an
      // editor shows it.
      ++lineNumber_;
      if (Comment(line)) continue;
      std::istringstream words(line);
      std::string first;
      if (!(words >> first)) continue;
      if (first == "accent") {
        const std::string name = Word(words);
        if (result_.accents.count(name)) Fail("accent given twice");
        Expect(words, ":");
        result_.accents[name] = Strokes(words);
        continue;
      }
      const int code = Code(first);
      PixelGlyph glyph;
      std::string word = Word(words);
      // @X and =W may come in either order or not at all; a line without ':' ends in Word's error.
      for (; word != ":"; word = Word(words)) {
        if (word.size() > 1 && word[0] == '@') {
          glyph.inkLeft = Number(word.substr(1));
        } else if (word.size() > 1 && word[0] == '=') {
          glyph.advance = Number(word.substr(1));
        } else {
          Fail("expected @X, =W or ':' but found '" + word + "'");
        }
      }
      glyph.strokes = Strokes(words);
      if (!result_.glyphs.emplace(code, std::move(glyph)).second) Fail("code given twice");
    }
    // Moves the result out, so a parser serves for one Parse call.
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(file_.string() + ":" + std::to_string(lineNumber_) + ": " + what);
  }

  // "#" starts a comment, except where it names a glyph: "# : ..." is the sign, "#NNN" a code.
  static bool Comment(const std::string& line) {
    if (line.empty() || line[0] != '#') return false;
    if (line.size() > 1 && line[1] >= '0' && line[1] <= '9') return false;
    return line.rfind("# :", 0) != 0 && line.rfind("# @", 0) != 0 && line.rfind("# =", 0) != 0;
  }

  std::string Word(std::istringstream& words) {
    std::string word;
    if (!(words >> word)) Fail("line ends too early");
    return word;
  }

  void Expect(std::istringstream& words, const std::string& wanted) {
    if (Word(words) != wanted) Fail("expected '" + wanted + "'");
  }

  int Code(const std::string& word) {
    // A lone "#" is taken here as code 35, while "#130" goes on to the number. A character of
    // several UTF-8 bytes is longer than one char and is refused.
    int code = static_cast<unsigned char>(word[0]);
    if (word.size() > 1) {
      if (word[0] != '#') Fail("a glyph is named by one character or #NNN");
      code = static_cast<int>(Number(word.substr(1)));
    }
    if (code < 32 || code > 254) Fail("code out of 32..254");
    return code;
  }

  double Number(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
      value = std::stod(text, &used);
    } catch (const std::exception&) {
      Fail("bad number '" + text + "'");
    }
    // stod stops at the first character it cannot use, so "3x" would otherwise pass as 3.
    if (used != text.size()) Fail("bad number '" + text + "'");
    return value;
  }

  std::vector<PixelStroke> Strokes(std::istringstream& words) {
    // The last element is the stroke being filled: "0,0 0,5 | 2,1" ends as a line and a dot, while
    // a '|' with nothing before or after it is an error.
    std::vector<PixelStroke> strokes(1);
    std::string word;
    while (words >> word) {
      if (word == "|") {
        if (strokes.back().empty()) Fail("empty stroke");
        strokes.emplace_back();
        continue;
      }
      const auto comma = word.find(',');
      if (comma == std::string::npos) Fail("expected x,y but found '" + word + "'");
      strokes.back().push_back({Number(word.substr(0, comma)), Number(word.substr(comma + 1))});
    }
    if (strokes.size() == 1 && strokes.back().empty()) return {};  // a glyph without ink
    if (strokes.back().empty()) Fail("empty stroke");
    return strokes;
  }

  const std::filesystem::path& file_;
  int lineNumber_ = 0;
  PixelGlyphs result_;
};

}  // namespace

PixelGlyphs ReadPixelGlyphs(const std::filesystem::path& file) {
  return PixelGlyphParser(file).Parse();
}

}  // namespace fontgen
