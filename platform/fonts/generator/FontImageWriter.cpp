/*
 * Encodes one stroked font as a byte image: header, glyph table, then stroke data. The glyphs are
 * encoded first, because the table needs each glyph's offset and the header the total size; the
 * three parts are put together afterwards. Values that the format's narrow fields can't hold raise
 * an error instead of being cut short.
 */
#include "platform/fonts/generator/FontImageWriter.h"

#include <stdexcept>
#include <string>

#include "platform/fonts/FontImageFormat.h"

namespace fontgen {
namespace {

namespace format = fonts::format;

// 18 - (-24) = 42 units above the baseline, and 32 - 18 = 14 below it.
constexpr int kCapUnits = kBaseline - kCapLine;
constexpr int kDescenderUnits = kDescenderLine - kBaseline;

// Encodes a single font: data_ is not cleared between calls, so a second Write would append to the
// first one's strokes.
class ImageWriter {
 public:
  explicit ImageWriter(const StrokeFontDefinition& font) : font_(font) {}

  std::vector<std::uint8_t> Write(const std::map<int, Glyph>& glyphs) {
    std::vector<std::uint8_t> table;
    for (int code = format::kFirstCode; code <= format::kLastCode; ++code) {
      // The table has no gaps, so each code needs a glyph; at() throws for a missing one.
      const Glyph& glyph = glyphs.at(code);
      code_ = code;
      // Taken before the glyph is written, so it is where the glyph's data starts, counted from
      // the start of the stroke data.
      const std::size_t offset = data_.size();
      if (offset > 0xFFFF) Fail("stroke data beyond 64 KiB");
      const int advance = glyph.right - glyph.left;
      if (advance < 0 || advance > 255) Fail("advance out of range");
      table.push_back(static_cast<std::uint8_t>(offset & 0xFF));
      table.push_back(static_cast<std::uint8_t>(offset >> 8));
      table.push_back(static_cast<std::uint8_t>(advance));
      table.push_back(0);
      WriteGlyph(glyph);
    }
    // The check in the loop sees only where glyphs start; this one covers the end of the last
    // glyph, as the size too must fit 2 bytes.
    if (data_.size() > 0xFFFF) Fail("stroke data beyond 64 KiB");

    std::vector<std::uint8_t> image(format::kMagic.begin(), format::kMagic.end());
    image.push_back(format::kVersion);
    image.push_back(static_cast<std::uint8_t>(font_.number));
    // A name of another length would shift all the fields after it.
    if (font_.fileName.size() != format::kNameLength) Fail("file name is not 4 letters");
    image.insert(image.end(), font_.fileName.begin(), font_.fileName.end());
    // Pushed in the order of the header's byte offsets 10 to 15; reordering the list changes the
    // format.
    for (int value : {font_.capPixels, font_.descenderPixels, kCapUnits, kDescenderUnits,
                      font_.widthNumerator, font_.widthDenominator}) {
      if (value < 1 || value > 255) Fail("header value out of range");
      image.push_back(static_cast<std::uint8_t>(value));
    }
    image.push_back(format::kFirstCode);
    image.push_back(format::kLastCode);
    image.push_back(static_cast<std::uint8_t>(data_.size() & 0xFF));
    image.push_back(static_cast<std::uint8_t>(data_.size() >> 8));
    image.insert(image.end(), table.begin(), table.end());
    image.insert(image.end(), data_.begin(), data_.end());
    return image;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("font " + font_.fileName + ", code " + std::to_string(code_) + ": " +
                             what);
  }

  // Negative values are stored in two's complement: -14 becomes 0xF2.
  void Byte(int value) {
    data_.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)));
  }

  void Command(int command) {
    Byte(format::kCommand);
    Byte(command);
  }

  // Font units: x from the glyph's left edge, y up from the baseline.
  void Coordinates(const Glyph& glyph, Point p) {
    // Flips y: the cap line at -24 becomes 42, the descender line at 32 becomes -14. The range
    // leaves out -128, as an x of that value would read as a command.
    const int x = p.x - glyph.left;
    const int y = kBaseline - p.y;
    if (x < format::kMinCoordinate || x > format::kMaxCoordinate || y < format::kMinCoordinate ||
        y > format::kMaxCoordinate) {
      Fail("point out of range");
    }
    Byte(x);
    Byte(y);
  }

  void WriteGlyph(const Glyph& glyph) {
    bool first = true;
    for (const auto& stroke : glyph.strokes) {
      // Skipped before `first` is touched, so a stroke without a line leaves no stray pen-up.
      if (stroke.size() < 2) continue;
      if (!first) Command(format::kPenUp);
      first = false;
      for (Point p : stroke) Coordinates(glyph, p);
    }
    for (const FilledBox& box : glyph.boxes) {
      Command(format::kFilledBox);
      Coordinates(glyph, box.corner1);
      Coordinates(glyph, box.corner2);
    }
    // Written even for a glyph without ink, which thus takes 2 bytes.
    Command(format::kGlyphEnd);
  }

  const StrokeFontDefinition& font_;
  std::vector<std::uint8_t> data_;
  int code_ = 0;
};

}  // namespace

std::vector<std::uint8_t> WriteFontImage(const StrokeFontDefinition& font,
                                         const std::map<int, Glyph>& glyphs) {
  return ImageWriter(font).Write(glyphs);
}

}  // namespace fontgen
