/*
 * Turns the bytes of a font image into a font that can be drawn, refusing the whole image at the
 * first thing wrong. The header is checked first, then each code's table entry leads to stroke
 * data, which is decoded into one point array shared by all glyphs. A glyph is a start and a count
 * in that array, so looking one up copies nothing. The name check stands apart, so that a name can
 * be had from an image that is otherwise refused.
 */
#include "platform/kernel/StrokeFont.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fonts/FontImageFormat.h"

namespace kernel {
namespace {

namespace format = fonts::format;

bool NameLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool ValidName(std::span<const std::uint8_t> image) {
  // Has to come first: subspan requires its range to lie inside the image.
  if (image.size() < format::kNameAt + format::kNameLength) return false;
  const auto name = image.subspan(format::kNameAt, format::kNameLength);
  return std::all_of(name.begin(), name.end(), NameLetter);
}

// Bytes 0x80 to 0xFF become negative: 0xFE reads as -2, not 254.
int Signed(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

// What drawing a glyph costs, in font units: the lines' lengths (the longer side, plus one) and
// the boxes' areas.
struct GlyphCost {
  int strokeLength = 0;
  int boxArea = 0;
  // From (0, 0) to (6, 3) the sides count 7 and 4: Draw adds 7, Box adds 28, Move nothing.
  void Add(const StrokeFont::Point& from, const StrokeFont::Point& to) {
    const int dx = std::abs(to.x - from.x) + 1;
    const int dy = std::abs(to.y - from.y) + 1;
    if (to.pen == StrokeFont::Pen::Draw) strokeLength += std::max(dx, dy);
    if (to.pen == StrokeFont::Pen::Box) boxArea += dx * dy;
  }
  bool WithinBounds() const {
    return strokeLength <= StrokeFont::kMaxGlyphStrokeLength &&
           boxArea <= StrokeFont::kMaxGlyphBoxArea;
  }
};

// Reads one glyph's stroke data from `at` up to its end command into `points`; false when the
// data is malformed, runs past the end or costs more than the glyph bounds.
bool ReadGlyph(std::span<const std::uint8_t> data, std::size_t at,
               std::vector<StrokeFont::Point>& points) {
  // `points` already holds the glyphs read before, so the limit counts from here.
  const std::size_t first = points.size();
  const std::size_t limit = first + StrokeFont::kMaxGlyphPoints;
  GlyphCost cost;
  bool penUp = true;
  // 2 after a box command, 1 once its first corner is read, 0 outside a box.
  int boxCornersDue = 0;
  // Both bytes of a pair must be there; running out of pairs before an end command is a failure.
  while (at + 1 < data.size()) {
    const int x = Signed(data[at]);
    const int y = Signed(data[at + 1]);
    at += 2;
    if (x == format::kCommand) {
      // No command, not even the end, may split a box's two corners.
      if (boxCornersDue > 0) return false;
      if (y == format::kGlyphEnd) return true;
      if (y == format::kPenUp) {
        penUp = true;
      } else if (y == format::kFilledBox) {
        boxCornersDue = 2;
      } else {
        return false;
      }
      continue;
    }
    // Tested before the push, so a glyph of exactly kMaxGlyphPoints points passes.
    if (y < format::kMinCoordinate || points.size() == limit) return false;
    StrokeFont::Pen pen = penUp ? StrokeFont::Pen::Move : StrokeFont::Pen::Draw;
    if (boxCornersDue == 2) pen = StrokeFont::Pen::Move;
    if (boxCornersDue == 1) pen = StrokeFont::Pen::Box;
    points.push_back({x, y, pen});
    // A glyph's first point has no cost: the point before it belongs to another glyph.
    if (points.size() > first + 1) cost.Add(points[points.size() - 2], points.back());
    if (!cost.WithinBounds()) return false;
    // Set before the count drops: the second corner lifts the pen, so the next plain point starts
    // a new stroke instead of a line from the box.
    penUp = boxCornersDue == 1;
    if (boxCornersDue > 0) --boxCornersDue;
  }
  return false;
}

}  // namespace

std::optional<StrokeFont> StrokeFont::FromImage(std::span<const std::uint8_t> image) {
  if (image.size() < format::kDataAt) return std::nullopt;
  if (!std::equal(format::kMagic.begin(), format::kMagic.end(), image.begin())) return std::nullopt;
  if (image[format::kVersionAt] != format::kVersion || !ValidName(image)) return std::nullopt;
  if (image[format::kFirstCodeAt] != format::kFirstCode ||
      image[format::kLastCodeAt] != format::kLastCode) {
    return std::nullopt;
  }
  // Low byte first: 0x34, 0x12 gives 0x1234.
  const std::size_t dataSize = image[format::kDataSizeAt] | (image[format::kDataSizeAt + 1] << 8U);
  // An exact match, so surplus bytes are refused as well as missing ones.
  if (image.size() != format::kDataAt + dataSize) return std::nullopt;

  StrokeFont font;
  font.number_ = image[format::kNumberAt];
  font.fileName_.assign(image.begin() + format::kNameAt,
                        image.begin() + format::kNameAt + format::kNameLength);
  font.designCapHeight_ = image[format::kCapPixelsAt];
  font.designDescender_ = image[format::kDescenderPixelsAt];
  font.capUnits_ = image[format::kCapUnitsAt];
  font.descenderUnits_ = image[format::kDescenderUnitsAt];
  font.widthNumerator_ = image[format::kWidthNumeratorAt];
  font.widthDenominator_ = image[format::kWidthDenominatorAt];
  // Text scaling divides by the cap units, descender units and width denominator, so none may be
  // 0. A design descender of 0 passes.
  if (font.number_ < 1 || font.number_ > 10 || font.designCapHeight_ < 1 || font.capUnits_ < 1 ||
      font.capUnits_ > format::kMaxCoordinate || font.descenderUnits_ < 1 ||
      font.descenderUnits_ > format::kMaxCoordinate || font.widthNumerator_ < 1 ||
      font.widthDenominator_ < 1) {
    return std::nullopt;
  }

  const auto data = image.subspan(format::kDataAt, dataSize);
  // One entry for every byte value, so lookups by code need no range check.
  font.glyphs_.resize(256);
  struct ReadGlyphAt {
    std::size_t offset;
    std::uint32_t first;
    std::uint32_t count;
  };
  std::vector<ReadGlyphAt> read;  // each stroke data offset is read once
  std::size_t pointsOfAllCodes = 0;
  for (int code = format::kFirstCode; code <= format::kLastCode; ++code) {
    const std::size_t entry =
        format::kTableAt + static_cast<std::size_t>(code - format::kFirstCode) * format::kEntrySize;
    const std::size_t offset = image[entry] | (image[entry + 1] << 8U);
    if (offset >= dataSize || image[entry + 3] != 0) return std::nullopt;
    GlyphEntry& glyph = font.glyphs_[static_cast<std::size_t>(code)];
    const auto known = std::find_if(read.begin(), read.end(),
                                    [&](const ReadGlyphAt& r) { return r.offset == offset; });
    if (known != read.end()) {
      glyph.first = known->first;
      glyph.count = known->count;
    } else {
      glyph.first = static_cast<std::uint32_t>(font.points_.size());
      // Points of a failed glyph stay in points_, but the font is dropped with them.
      if (!ReadGlyph(data, offset, font.points_)) return std::nullopt;
      glyph.count = static_cast<std::uint32_t>(font.points_.size()) - glyph.first;
      read.push_back({offset, glyph.first, glyph.count});
    }
    // Three codes sharing a 50-point glyph add 150 here, while points_ grows by 50.
    pointsOfAllCodes += glyph.count;
    if (pointsOfAllCodes > kMaxFontPoints) return std::nullopt;
    glyph.advance = image[entry + 2];
  }
  // Codes without a glyph advance like a blank.
  const int blank = font.glyphs_[' '].advance;
  // Only the advance is set; the count stays 0, so Glyph gives an empty span.
  for (int code = 0; code < format::kFirstCode; ++code)
    font.glyphs_[static_cast<std::size_t>(code)].advance = blank;
  font.glyphs_[255].advance = blank;
  return font;
}

std::string StrokeFont::NameInImage(std::span<const std::uint8_t> image) {
  if (!ValidName(image)) return "FONT";
  return {image.begin() + format::kNameAt, image.begin() + format::kNameAt + format::kNameLength};
}

// The span points into points_ and must not outlive the font.
std::span<const StrokeFont::Point> StrokeFont::Glyph(std::uint8_t code) const {
  const GlyphEntry& glyph = glyphs_[code];
  return std::span<const Point>(points_).subspan(glyph.first, glyph.count);
}

}  // namespace kernel
