/*
 * Turns the text of a Hershey font into glyphs keyed by character code. The whole file is loaded
 * first, then read strictly forward by character counts: glyph number, vertex count, coordinate
 * pairs. The reader object holds the position, so the order of the reads is what gives a field its
 * meaning. Errors inside a record name its index, counted from 0.
 */
#include "platform/fonts/generator/HersheyReader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fontgen {
namespace {

constexpr int kFirstCode = 32;
constexpr std::size_t kMaxFileBytes = 1 << 20;

[[noreturn]] void Malformed(const std::filesystem::path& file, int record,
                            const std::string& what) {
  throw std::runtime_error(file.string() + ": record " + std::to_string(record) + ": " + what);
}

bool LineBreak(char c) { return c == '\n' || c == '\r'; }

// The characters of the records in order, line breaks inside a record left out: a record ends
// once as many vertices as its count says are read.
class RecordReader {
 public:
  RecordReader(const std::filesystem::path& file, std::string text)
      : file_(file), text_(std::move(text)) {}

  // True when only blank space is left; otherwise skips the line breaks before the next record
  // (whose number field may itself begin with blanks).
  bool AtEnd() {
    while (pos_ < text_.size() && LineBreak(text_[pos_])) ++pos_;
    return text_.find_first_not_of(" \r\n", pos_) == std::string::npos;
  }

  std::string Take(std::size_t count, int record) {
    std::string taken;
    // Counts the characters kept, not those passed, so a field split over two lines comes back
    // whole.
    while (taken.size() < count) {
      if (pos_ >= text_.size()) Malformed(file_, record, "ends early");
      const char c = text_[pos_++];
      if (!LineBreak(c)) taken += c;
    }
    return taken;
  }

 private:
  const std::filesystem::path& file_;
  std::string text_;
  std::size_t pos_ = 0;
};

int Number(const std::string& field, const std::filesystem::path& file, int record) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(field, &used);
  } catch (const std::exception&) {
    Malformed(file, record, "bad number '" + field + "'");
  }
  // stoi skips leading blanks and stops at the first character it cannot use, so "  9" gives 9
  // while "1x " is refused.
  if (field.find_first_not_of(' ', used) != std::string::npos)
    Malformed(file, record, "bad number");
  return value;
}

}  // namespace

std::map<int, Glyph> ReadHersheyFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.size() > kMaxFileBytes) throw std::runtime_error(file.string() + ": too large");

  RecordReader reader(file, std::move(text));
  std::map<int, Glyph> glyphs;
  for (int record = 0; !reader.AtEnd(); ++record) {
    reader.Take(5, record);  // the Hershey glyph number
    const int vertices = Number(reader.Take(3, record), file, record);
    // The count includes the edge pair: 1 is a glyph without strokes, and 0 would leave pairs[0]
    // and pairs[1] below with nothing to read.
    if (vertices < 1) Malformed(file, record, "no edge pair");
    const std::string pairs = reader.Take(2 * static_cast<std::size_t>(vertices), record);
    Glyph glyph;
    // 'R' is zero, so a left edge of 'J' gives -8 * kHalfUnits and a right edge of 'Z' gives 8 *
    // kHalfUnits.
    glyph.left = (pairs[0] - 'R') * kHalfUnits;
    glyph.right = (pairs[1] - 'R') * kHalfUnits;
    std::vector<Point> stroke;
    for (std::size_t i = 2; i < pairs.size(); i += 2) {
      // A blank alone is also an x of -50; it lifts the pen only together with 'R'. Two lifts in a
      // row add no empty stroke.
      if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({(pairs[i] - 'R') * kHalfUnits, (pairs[i + 1] - 'R') * kHalfUnits});
    }
    if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
    glyphs[kFirstCode + record] = std::move(glyph);
  }
  return glyphs;
}

}  // namespace fontgen
