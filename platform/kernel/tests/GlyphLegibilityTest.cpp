/*
 * Judges the fonts by the pixels they leave on a canvas. Drawn puts a text on a canvas of its own
 * and cuts out the box of lit pixels, so two results are equal when their shapes are, wherever the
 * ink lay. RunsInRow counts the separate pieces in a row of such a shape. The tests use these to
 * check that a glyph does not depend on its place in the line and that similar ones stay distinct.
 * The last test records through a text probe instead, to see ink that the screen edges cut off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/Cp437.h"
#include "platform/kernel/TextProbe.h"
#include "platform/kernel/tests/TextCanvas.h"

namespace kernel::testing {
namespace {

// The lit pixels of a canvas, moved so that their box starts at (0, 0).
struct Pattern {
  int width = 0;
  int height = 0;
  std::vector<bool> lit;
  // Compares the size as well as the pixels, so six lit pixels as 2 x 3 and as 3 x 2 are different
  // patterns.
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

Pattern PatternOf(const TextCanvas& canvas) {
  const Ink ink = canvas.Lit();
  // The ink's sides are inclusive, hence the + 1: rows 20 to 26 are 7 high. The loops store row
  // after row, the order RunsInRow indexes by.
  Pattern pattern{ink.Width(), ink.bottom - ink.top + 1, {}};
  for (int y = ink.top; y <= ink.bottom; ++y) {
    for (int x = ink.left; x <= ink.right; ++x) pattern.lit.push_back(canvas.frame.At(x, y) != 0);
  }
  return pattern;
}

// The text is given in UTF-8 and converted, because the fonts are indexed by one-byte codes: an
// umlaut of two bytes becomes one character.
Pattern Drawn(const StrokeFont& font, const TextStyle& style, const std::string& text, int x = 20) {
  TextCanvas canvas;
  canvas.Draw(style, &font, x, 20, host::Utf8ToCp437(text));
  return PatternOf(canvas);
}

// Runs of lit pixels along one row of a pattern.
int RunsInRow(const Pattern& pattern, int row) {
  // A run is counted where a lit pixel follows a dark one or the row's start, so dark, lit, lit,
  // dark, lit makes 2.
  int runs = 0;
  bool before = false;
  for (int x = 0; x < pattern.width; ++x) {
    const bool lit = pattern.lit[static_cast<std::size_t>(row * pattern.width + x)];
    if (lit && !before) ++runs;
    before = lit;
  }
  return runs;
}

struct FontSize {
  const char* name;
  int font;  // index into StrokedFonts::all: 0 TRIP, 1 LITT, 2 SANS, 3 EURO
  int size;
  int direction = kHorizontalText;
};

// The fonts at the sizes the programs pass.
const FontSize kPassed[] = {
    {"LITT 1", 1, 1}, {"LITT 4", 1, 4}, {"LITT 5", 1, 5}, {"LITT 5 turned", 1, 5, kVerticalText},
    {"LITT 6", 1, 6}, {"LITT 7", 1, 7}, {"LITT 9", 1, 9}, {"TRIP 4", 0, 4},
    {"TRIP 5", 0, 5}, {"EURO 6", 3, 6}, {"SANS 4", 2, 4}};

TEST(GlyphPlacement, ACharacterDrawsTheSamePixelsWhereverItStandsInTheLine) {
  const StrokedFonts fonts;
  for (const FontSize& fs : kPassed) {
    const StrokeFont& font = *fonts.all[fs.font];
    const TextStyle style = Style(fs.size, fs.direction);
    for (const char* c : {"x", "0", "m", "e"}) {
      const Pattern alone = Drawn(font, style, c);
      // Blanks before it put its pen at many fractions of a pixel.
      for (int blanks = 1; blanks <= 9; ++blanks) {
        EXPECT_EQ(Drawn(font, style, std::string(static_cast<std::size_t>(blanks), ' ') + c), alone)
            << fs.name << " '" << c << "' after " << blanks << " blanks";
      }
    }
  }
}

TEST(GlyphLegibility, LittKeepsLookAlikesApartAtEverySizeItIsDrawnAt) {
  const StrokedFonts fonts;
  const std::vector<std::vector<const char*>> lookAlikes = {
      {"0", "D", "O"}, {"8", "B"}, {"1", "l", "I"}, {"5", "S"}, {"rn", "m"}, {"x", "+"}};
  for (const FontSize& fs : kPassed) {
    // Keeps the LITT entries of size 4 and up, the turned one included; LITT 1 is not compared.
    if (fs.font != 1 || fs.size < 4) continue;
    const TextStyle style = Style(fs.size, fs.direction);
    for (const auto& group : lookAlikes) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = i + 1; j < group.size(); ++j) {
          EXPECT_NE(Drawn(fonts.small, style, group[i]), Drawn(fonts.small, style, group[j]))
              << fs.name << ": " << group[i] << " / " << group[j];
        }
      }
    }
  }
}

TEST(GlyphLegibility, LittUmlautsHaveTwoDotsAndBracketsStayShorterThanTheirRows) {
  const StrokedFonts fonts;
  for (int size : {4, 5, 6, 7, 9}) {
    const TextStyle style = Style(size);
    for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü"}) {
      const Pattern p = Drawn(fonts.small, style, umlaut);
      // Row 0 is the topmost row with ink, so for an umlaut it cuts through the dots. Dots that
      // had merged would give 1.
      EXPECT_EQ(RunsInRow(p, 0), 2) << "size " << size << " " << umlaut;
    }
    // "rn" leaves a free column between r and n.
    const Pattern rn = Drawn(fonts.small, style, "rn");
    const Pattern m = Drawn(fonts.small, style, "m");
    EXPECT_NE(rn.width, m.width) << size;
  }
  // The card pages set LITT size 5 rows 15 pixels apart.
  EXPECT_LT(Drawn(fonts.small, Style(5), "[").height, 15);
  EXPECT_LT(Drawn(fonts.small, Style(5), "(").height, 15);
}

TEST(GlyphLegibility, AHyphenIsNoWiderThanAnNInEveryFont) {
  const StrokedFonts fonts;
  for (const StrokeFont* font : fonts.all) {
    for (int size : {4, 6}) {
      // Checks the advance first and then the ink, since a narrow stroke could still have a wide
      // advance.
      EXPECT_LE(TextWidth(Style(size), font, "-"), TextWidth(Style(size), font, "n"))
          << font->FileName();
      EXPECT_LE(Drawn(*font, Style(size), "-").width, Drawn(*font, Style(size), "n").width)
          << font->FileName();
    }
  }
}

TEST(GlyphLegibility, DiaeresisDotsAreSolidAtTheLargestSizes) {
  const StrokedFonts fonts;
  for (const StrokeFont* font : fonts.all) {
    // The walk below ends at the first row without ink, the gap under the dots. A hole in a dot
    // would show as a third run.
    const Pattern p = Drawn(*font, Style(9), "Ü");
    // The dots' rows: every row down to the first gap holds exactly two solid runs.
    for (int row = 0; row < p.height && RunsInRow(p, row) > 0; ++row) {
      EXPECT_EQ(RunsInRow(p, row), 2) << font->FileName() << " row " << row;
    }
  }
}

// Records where the glyphs' ink lies in its canvas, in screen coordinates.
class InkRecorder : public TextProbe {
 public:
  void NewScreen(int width, int height) override {
    canvas.width = width + 2 * kMargin;
    canvas.height = height + 2 * kMargin;
    canvas.pixels.assign(
        static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height), 0);
  }
  host::FrameBuffer& Canvas() override { return canvas; }
  // The glyph's box is in screen coordinates and may lie outside the screen, so the margin is
  // added to find its pixels in the canvas. Both ends of the box are included.
  void Glyph(const GlyphDrawn& glyph) override {
    codes.push_back(glyph.code);
    for (long long y = glyph.top; y <= glyph.bottom; ++y) {
      for (long long x = glyph.left; x <= glyph.right; ++x) {
        if (canvas.At(static_cast<int>(x + kMargin), static_cast<int>(y + kMargin)) == 0) continue;
        leftmost = std::min(leftmost, x);
        lit += 1;
      }
    }
  }
  host::FrameBuffer canvas;
  std::string codes;
  // Starts to the right of a 640-pixel screen, so the first ink found replaces it.
  long long leftmost = 1000;
  long long lit = 0;
};

TEST(TextProbe, SeesEveryGlyphUnclippedWhereTheScreenCutsIt) {
  const StrokedFonts fonts;
  InkRecorder recorder;
  recorder.NewScreen(640, 480);
  SetTextProbe(&recorder);
  TextCanvas screen;
  screen.Draw(Style(5), &fonts.small, -3, 20, "H i");
  screen.Draw(Style(1), nullptr, 630, 40, "AB");
  SetTextProbe(nullptr);
  // Counted before the next text is drawn, which would add pixels that the recorder does not see.
  const long long onScreen = screen.Lit().count;
  screen.Draw(Style(5), &fonts.small, 10, 60, "unseen");
  EXPECT_EQ(recorder.codes, "HiAB") << "blanks have no ink; nothing is seen without a probe";
  EXPECT_EQ(recorder.leftmost, -3) << "the H's stem, left of the screen";
  EXPECT_GT(recorder.lit, onScreen) << "the canvas holds what the screen edges cut";
}

}  // namespace
}  // namespace kernel::testing
