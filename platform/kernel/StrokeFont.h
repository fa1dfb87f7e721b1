#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

// A stroked font in the kernel's own font-image format, checked when it is made: glyphs of
// CP437 codes 32 to 254 as pen strokes and filled boxes, with the font's design cap height and
// descender in pixels. The image format is described in docs/fonts.md.
class StrokeFont {
 public:
  // What a font may cost to draw, about four times the costliest built-in glyph and font: in one
  // glyph at most kMaxGlyphPoints points (built-in: 100), lines of kMaxGlyphStrokeLength font
  // units together (672; a line counts its longer side plus one) and boxes of kMaxGlyphBoxArea
  // square units (2 829); in codes 32 to 254 together at most kMaxFontPoints points (6 163), a
  // glyph that several codes share counting for each.
  static constexpr std::size_t kMaxGlyphPoints = 400;
  static constexpr int kMaxGlyphStrokeLength = 2700;
  static constexpr int kMaxGlyphBoxArea = 12000;
  static constexpr std::size_t kMaxFontPoints = 25000;

  // Reads an image; nullopt when it is not a valid font image or holds more points than the
  // bounds. Codes whose glyph table entries point at the same stroke data share one glyph.
  // Never reads outside `image`.
  static std::optional<StrokeFont> FromImage(std::span<const std::uint8_t> image);
  // The 4-letter file name an image's header gives, even when the rest is damaged; "FONT" when
  // not even the header can be read. Used for the "Invalid font file (...)" text.
  static std::string NameInImage(std::span<const std::uint8_t> image);

  int Number() const { return number_; }
  // The 4-letter name of the font's file, such as "LITT".
  std::string_view FileName() const { return fileName_; }
  // Pixels at design size (size 4) from the baseline up to the cap line and down to the
  // descender line.
  int DesignCapHeight() const { return designCapHeight_; }
  int DesignDescender() const { return designDescender_; }
  // Font units from the baseline up to the cap line and down to the descender line: above the
  // baseline CapUnits() units are DesignCapHeight() pixels, below it DescenderUnits() units are
  // DesignDescender() pixels.
  int CapUnits() const { return capUnits_; }
  int DescenderUnits() const { return descenderUnits_; }
  // Horizontal pixels per font unit against the vertical ones above the baseline.
  int WidthNumerator() const { return widthNumerator_; }
  int WidthDenominator() const { return widthDenominator_; }

  // One glyph in font units, x from the pen position, y up from the baseline: Move starts a
  // stroke, Draw draws a line from the point before, Box fills the rectangle between the
  // point before (a Move) and this one.
  enum class Pen : std::uint8_t { Move, Draw, Box };
  struct Point {
    int x;
    int y;
    Pen pen;
  };
  // Empty for codes without a glyph (below 32 and 255), which advance like a blank.
  std::span<const Point> Glyph(std::uint8_t code) const;
  int Advance(std::uint8_t code) const { return glyphs_[code].advance; }  // in font units

 private:
  int number_ = 0;
  std::string fileName_;
  int designCapHeight_ = 0;
  int designDescender_ = 0;
  int capUnits_ = 1;
  int descenderUnits_ = 1;
  int widthNumerator_ = 1;
  int widthDenominator_ = 1;
  std::vector<Point> points_;
  struct GlyphEntry {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    int advance = 0;
  };
  std::vector<GlyphEntry> glyphs_;  // codes 0..255
};

}  // namespace kernel
