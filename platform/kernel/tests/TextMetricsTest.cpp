/*
 * Checks the size and placement of drawn text by the pixels it lights, for the four stroked fonts
 * and the 8 x 8 bitmap font, which a null font pointer selects. The tests draw into a blank
 * TextCanvas, take the bounds and count of the lit pixels from Lit, and compare them with fixed
 * numbers, with TextWidth and TextHeight, or with a second canvas drawn another way. A new canvas
 * per drawing matters, since leftover ink would widen the bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/host/Cp437.h"
#include "platform/kernel/tests/TextCanvas.h"

namespace kernel::testing {
namespace {

class TextMetrics : public ::testing::Test {
 protected:
  StrokedFonts fonts;
};

// Cap height: the rows from the top of "H" down to its baseline, bottom row minus top row.
// The text's top line lies one descender depth above the cap line.
TEST_F(TextMetrics, CapHeightAndTopLineFollowTheSizeTable) {
  struct Case {
    const StrokeFont* font;
    int size;
    int capHeight;
    int topToCap;
  };
  // Triplex at size 4, for example, drawn at y 50 has its top row at 57 and its bottom row at 81:
  // 7 down to the cap line, then 24 to the baseline.
  const Case cases[] = {
      {&fonts.triplex, 1, 14, 5},   {&fonts.triplex, 4, 24, 7},    {&fonts.triplex, 6, 40, 12},
      {&fonts.triplex, 9, 72, 21},  {&fonts.small, 1, 4, 1},       {&fonts.small, 4, 7, 2},
      {&fonts.small, 6, 12, 3},     {&fonts.small, 9, 21, 6},      {&fonts.sansSerif, 1, 15, 4},
      {&fonts.sansSerif, 4, 25, 7}, {&fonts.sansSerif, 6, 42, 11}, {&fonts.sansSerif, 9, 75, 21},
      {&fonts.euro, 1, 27, 6},      {&fonts.euro, 4, 45, 10},      {&fonts.euro, 6, 75, 17},
      {&fonts.euro, 9, 135, 30},
  };
  for (const Case& c : cases) {
    TextCanvas canvas;
    canvas.Draw(Style(c.size), c.font, 100, 50, "H");
    const Ink ink = canvas.Lit();
    EXPECT_EQ(ink.bottom - ink.top, c.capHeight) << c.font->FileName() << " size " << c.size;
    EXPECT_EQ(ink.top - 50, c.topToCap) << c.font->FileName() << " size " << c.size;
    // Only a lower bound, as a glyph may start some way right of its point.
    EXPECT_GE(ink.left, 100);
  }
}

TEST_F(TextMetrics, UserCharSizeScalesTheDesignSizeAcrossAndDown) {
  // Size 0 with a stroked font takes the scale from the mult and div pairs, here 5/1 across and
  // 2/1 down.
  TextStyle user = Style(0);
  user.multX = 5;
  user.divX = 1;
  user.multY = 2;
  user.divY = 1;
  TextCanvas design;
  design.Draw(Style(4), &fonts.small, 0, 0, "HHHH");
  TextCanvas scaled;
  scaled.Draw(user, &fonts.small, 0, 0, "HHHH");
  // Twice the 7 that the size table above gives for the small font at size 4.
  EXPECT_EQ(scaled.Lit().bottom - scaled.Lit().top, 14);
  // Rounding in the design width counts fivefold after scaling, hence the tolerance of 5.
  EXPECT_NEAR(scaled.Lit().Width(), 5 * design.Lit().Width(), 5);
  EXPECT_NEAR(TextWidth(user, &fonts.small, "HHHH"), 5 * TextWidth(Style(4), &fonts.small, "HHHH"),
              5);
}

TEST_F(TextMetrics, BitmapCellsAreEightTimesTheSize) {
  for (int size : {0, 1, 2, 5}) {
    // Size 0 is expected to draw the bitmap font like size 1.
    const int n = size == 0 ? 1 : size;
    TextCanvas canvas;
    canvas.Draw(Style(size), nullptr, 30, 40, "\xDB\xDB");  // two full blocks
    const Ink ink = canvas.Lit();
    EXPECT_EQ(ink.left, 30) << size;
    EXPECT_EQ(ink.top, 40) << size;
    EXPECT_EQ(ink.Width(), 16 * n) << size;
    EXPECT_EQ(ink.bottom - ink.top + 1, 8 * n) << size;
    // Full blocks leave no pixel of their cells dark: at size 2 the two cells are 32 by 16, which
    // is 512 pixels.
    EXPECT_EQ(ink.count, 2L * 64 * n * n) << size;
    EXPECT_EQ(TextWidth(Style(size), nullptr, "ab"), 16 * n);
  }
}

// Turned text is the horizontal text turned a quarter turn counter-clockwise, placed right of x
// and below y: the first character at the bottom.
TEST_F(TextMetrics, TurnedTextReadsBottomToTopBelowAndRightOfItsPoint) {
  const std::string text = "lightmagenta  ";  // the blanks put the ink at the start
  // The casts give both list elements one type, without which the loop's list could not be
  // deduced.
  for (const StrokeFont* font :
       {static_cast<const StrokeFont*>(&fonts.small), static_cast<const StrokeFont*>(nullptr)}) {
    const int size = font ? 5 : 2;
    const TextStyle horizontal = Style(size);
    const TextStyle turned = Style(size, kVerticalText);
    TextCanvas flat;
    flat.Draw(horizontal, font, 0, 0, text);
    TextCanvas up;
    up.Draw(turned, font, 10, 15, text);
    const Ink a = flat.Lit();
    const Ink b = up.Lit();
    const int width = TextWidth(horizontal, font, text);
    const int last =
        font ? width : width - 1;  // stroked ink reaches its advance, bitmap pixels stop before
    // A flat pixel (x, y) lands at (10 + y, 15 + last - x), so the flat top edge becomes the left
    // one and the flat right edge becomes the top. In the bitmap font at size 2 the 14 characters
    // are 224 wide and last is 223, which puts column 0 at y 238.
    EXPECT_EQ(b.left, 10 + a.top);
    EXPECT_EQ(b.right, 10 + a.bottom);
    EXPECT_EQ(b.top, 15 + last - a.right);
    EXPECT_EQ(b.bottom, 15 + last - a.left);
    EXPECT_GE(b.top, 15);
    EXPECT_GE(b.left, 10);
    EXPECT_GT(b.bottom - 15, last / 2) << "first letters at the bottom";
    // Only the bitmap font is compared pixel by pixel; for the stroked one the edges have to do.
    if (!font) {
      for (int y = 0; y < 8 * size; ++y) {
        for (int x = 0; x < width; ++x) {
          // ASSERT stops at the first wrong pixel, where EXPECT would report thousands.
          ASSERT_EQ(flat.frame.At(x, y), up.frame.At(10 + y, 15 + last - x)) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(TextMetrics, EveryCodeFrom33To254DrawsAndControlCodesAdvanceLikeABlank) {
  const StrokeFont* all[] = {fonts.all[0], fonts.all[1], fonts.all[2], fonts.all[3], nullptr};
  for (const StrokeFont* font : all) {
    const char* name = font ? font->FileName().data() : "font 0";
    // The counter is an int because a char could not count past 255 to end the loop.
    for (int code = 32; code <= 255; ++code) {
      TextCanvas canvas(200, 200);
      canvas.Draw(Style(4), font, 100, 100, std::string(1, static_cast<char>(code)));
      // Codes 32 and 255 are the two blanks; the other codes must light something.
      EXPECT_EQ(canvas.Lit().Empty(), code == 32 || code == 255) << name << " code " << code;
    }
    TextCanvas tab(300, 100);
    tab.Draw(Style(4), font, 10, 10, "keine\t\t(4)");
    TextCanvas blanks(300, 100);
    blanks.Draw(Style(4), font, 10, 10, "keine  (4)");
    // Equal frames mean that the tabs draw nothing and that "(4)" after them starts at the same
    // place as after two blanks.
    EXPECT_EQ(tab.frame.pixels, blanks.frame.pixels) << name;
  }
}

TEST_F(TextMetrics, UmlautsAndSharpSAreTheirOwnGlyphs) {
  const StrokeFont* all[] = {fonts.all[0], fonts.all[1], fonts.all[2], fonts.all[3], nullptr};
  const std::pair<const char*, const char*> accented[] = {{"ä", "a"}, {"ö", "o"}, {"ü", "u"},
                                                          {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}};
  for (const StrokeFont* font : all) {
    const char* name = font ? font->FileName().data() : "font 0";
    for (const auto& [withDots, base] : accented) {
      TextCanvas a(300, 200);
      // The literals are UTF-8, two bytes for an umlaut, while the fonts are indexed by single
      // CP437 codes.
      a.Draw(Style(6), font, 50, 50, host::Utf8ToCp437(withDots));
      TextCanvas b(300, 200);
      b.Draw(Style(6), font, 50, 50, base);
      EXPECT_NE(a.frame.pixels, b.frame.pixels) << name << " " << withDots;
      if (!font) continue;  // the 8 x 8 capitals shrink to make room
      EXPECT_LT(a.Lit().top, b.Lit().top) << name << " " << withDots << ": dots above the letter";
      // The dots may only add height: the letter below them keeps its baseline.
      EXPECT_EQ(a.Lit().bottom, b.Lit().bottom) << name << " " << withDots;
    }
    TextCanvas sharpS(300, 200);
    sharpS.Draw(Style(6), font, 50, 50, host::Utf8ToCp437("ß"));
    TextCanvas b(300, 200);
    b.Draw(Style(6), font, 50, 50, "B");
    EXPECT_FALSE(sharpS.Lit().Empty()) << name;
    // A sharp s drawn as a plain B would pass the check for ink, but not this one.
    EXPECT_NE(sharpS.frame.pixels, b.frame.pixels) << name;
  }
}

// Box-drawing lines run to the cell's edges: side by side they form one line, and rows spaced
// by the text height form one column.
TEST_F(TextMetrics, BoxDrawingCharactersJoin) {
  const StrokeFont* all[] = {fonts.all[0], fonts.all[1], fonts.all[2], fonts.all[3], nullptr};
  for (const StrokeFont* font : all) {
    const char* name = font ? font->FileName().data() : "font 0";
    for (int size : {1, 4}) {
      const TextStyle style = Style(size);
      TextCanvas row(300, 100);
      row.Draw(style, font, 20, 20, "\xC4\xC4\xC4\xC5\xC4\xC4");  // ──────┼──
      const Ink line = row.Lit();
      // Counts the rows lit across the whole ink width. One is enough, because the upright of the
      // cross adds rows that are lit only in the middle.
      int full = 0;
      for (int y = line.top; y <= line.bottom; ++y) {
        int lit = 0;
        for (int x = line.left; x <= line.right; ++x) lit += row.frame.At(x, y) ? 1 : 0;
        full += lit == line.Width() ? 1 : 0;
      }
      EXPECT_GE(full, 1) << name << " size " << size << ": no unbroken row";
      EXPECT_GE(line.Width(), TextWidth(style, font, "\xC4\xC4\xC4\xC5\xC4\xC4")) << name;

      TextCanvas column(100, 300);
      const int height = TextHeight(style, font);
      for (int k = 0; k < 3; ++k) column.Draw(style, font, 20, 20 + k * height, "\xB3");  // │
      const Ink bar = column.Lit();
      // Strokes include both end points, so three joined stroked bars light one row more than
      // three heights.
      EXPECT_EQ(bar.bottom - bar.top + 1, 3 * height + (font ? 1 : 0)) << name << " size " << size;
      // A count equal to the bounding box rules out gaps between the rows and sideways steps.
      EXPECT_EQ(bar.count, (bar.bottom - bar.top + 1) * bar.Width()) << name << " size " << size;
    }
  }
}

}  // namespace
}  // namespace kernel::testing
