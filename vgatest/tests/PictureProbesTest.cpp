// Pixel probes of every picture family, at the places where an outline, a seed or the order of
// the fields decides the colour.
#include <gtest/gtest.h>

#include <vector>

#include "vgatest/tests/VgaTestRun.h"

namespace vgatest::testing {
namespace {

// One pixel and the colour it must have. The coordinates count from 0 at the top left, in the
// resolution of the picture's own mode, so the same point means different places at 320 x 200 and
// 640 x 480.
struct Probe {
  int x;
  int y;
  // A palette index from 0 to 15, not a visible colour. The stripes of F2 are probed as 4, 1 and 2
  // although the palette shows them as greys; the palette has a test of its own below.
  int colour;
  const char* what;
};

// One run of the program and the points checked on its last screen. An empty script stops at the
// start picture; a script with several keys would be judged by the picture of the last one.
struct PictureProbes {
  const char* keys;
  std::vector<Probe> probes;
};

// Many areas are painted by flood fills, which spread from a seed point until they meet the
// outline colour. A gap in an outline or a seed in another cell therefore changes whole areas, and
// a later fill can cover an earlier one. The probes sit where this shows: in cells no seed
// reaches, in fields filled twice, and on both sides of an edge. For F9 the column 319 is white
// and 320 black, which pins the centre line to a single column.
const std::vector<PictureProbes>& ProbeTable() {
  // The coordinates follow from each picture's geometry. The F9 circle has its centre at (319,
  // 239) and radius 228, so its top is at 239 - 228 = 11 and its left at 319 - 228 = 91. The F4
  // squares are 40 pixels wide: (620, 460) lies in column 15, row 11, an even sum and so white,
  // while (20, 460) in column 0, row 11 is black. Eight bars of 80 columns put the last edge of
  // Alt+F5 at 7 * 80 = 560. Alt+F9 repeats three points of the first entry to show what a later
  // display leaves out.
  static const std::vector<PictureProbes> table = {
      {"",  // start picture, first display
       {{80, 5, 0, "top band: the first fill spreads along row 0 into every cell"},
        {5, 90, 0, "left band: every cell through column 0"},
        {630, 10, 0, "top right corner cell"},
        {10, 470, 0, "bottom left corner cell"},
        {630, 470, 15, "bottom right corner cell: no seed reaches it"},
        {635, 38, 0, "right band: seeded cell"},
        {635, 90, 15, "right band: unseeded cell"},
        {36, 477, 0, "bottom band: seeded cell"},
        {80, 477, 15, "bottom band: unseeded cell"},
        {0, 0, 7, "the white frame is redrawn light grey"},
        {30, 30, 7, "inner field light grey"},
        {30, 68, 15, "white grid in the light grey field"},
        {69, 300, 0, "first grating stripe 69..72"},
        {73, 300, 15, "and its white gap"},
        {570, 300, 0, "last one-pixel stripe"},
        {380, 240, 7, "dark grey then light grey block"},
        {540, 220, 15, "white block, upper part"},
        {540, 260, 15, "white block, below the grid line at y = 240"},
        {167, 118, 0, "logo field"},
        {50, 470, 9, "text box"}}},
      {"Alt+F9",
       {{167, 118, 11, "later display: no logo"},
        {50, 470, 0, "later display: no text box"},
        {80, 5, 0, "same card"}}},
      {"F2",
       {{2, 2, 15, "white stripe"},
        {100, 240, 4, "stripe 2 in colour 4"},
        {300, 240, 1, "stripe 4 in colour 1"},
        {500, 240, 2, "stripe 6 in colour 2"},
        {600, 0, 8, "dark grey outline along the top row"},
        {638, 240, 8, "and along x = 638"},
        {600, 240, 0, "black stripe"},
        {639, 240, 0, "column 639 stays black"}}},
      {"F4",
       {{20, 20, 15, "white top left square"},
        {60, 20, 0, "black next to it"},
        {620, 20, 0, "last column, first row"},
        {620, 460, 15, "last column and row, bounded by the outline"},
        {20, 460, 0, "first column, last row"}}},
      {"F5",
       {{320, 100, 15, "upper half white"},
        {320, 300, 0, "lower half black"},
        {0, 300, 15, "outline left"},
        {639, 300, 15, "outline right"},
        {320, 479, 15, "outline bottom"}}},
      {"F7", {{320, 240, 0, "black"}, {0, 0, 0, "outline black too"}}},
      {"F8",
       {{320, 240, 15, "white field"},
        {110, 80, 15, "white field reaches over the grid"},
        {32, 20, 15, "grid line"},
        {50, 20, 0, "black between"},
        {600, 479, 15, "grid line on the bottom edge"}}},
      {"Alt+F6", {{320, 240, 2, "green"}, {639, 479, 2, "to the edge"}}},
      {"Alt+F7", {{320, 240, 4, "red"}}},
      {"Alt+F8", {{320, 240, 1, "blue"}}},
      {"F9",
       {{319, 100, 15, "vertical centre line at 319"},
        {320, 100, 0, "not at 320"},
        {100, 239, 15, "horizontal centre line at 239"},
        {100, 240, 0, "not at 240"},
        {319, 11, 15, "circle top: radius 228"},
        {91, 239, 15, "circle left"}}},
      {"F10",
       {{80, 5, 0, "top strip all black"},
        {5, 90, 0, "left strip all black"},
        {630, 470, 15, "bottom right corner white"},
        {635, 90, 15, "right strip: unseeded cell"},
        {635, 38, 0, "right strip: seeded cell"},
        {80, 470, 15, "bottom strip: unseeded cell"},
        {36, 470, 0, "bottom strip: seeded cell"},
        {26, 100, 7, "grid"},
        {300, 100, 0, "inside"}}},
      {"Alt+F1",
       {{600, 100, 15, "last line at 600"},
        {639, 100, 15, "closed by the frame"},
        {620, 100, 0, "inside the last column"},
        {620, 479, 15, "frame bottom"}}},
      {"Alt+F2",
       {{5, 0, 15, "first dot"},
        {635, 440, 15, "last column"},
        {5, 479, 15, "last row at y = 479"},
        {5, 478, 0, "nothing above it"},
        {6, 0, 0, "single dots"}}},
      {"Alt+F3",
       {{321, 100, 10, "column 321 ends light green"},
        {322, 100, 7, "light grey right of it"},
        {2, 2, 0, "field 1 red then black"},
        {60, 450, 15, "white field, right of the line at x = 56"},
        {560, 30, 15, "white field, left of the line at x = 586"},
        {620, 30, 15, "white field, right of it"},
        {630, 470, 0, "field 9 red then black"},
        {500, 100, 13, "field 17 light magenta"},
        {130, 100, 3, "field 18 cyan"},
        {110, 190, 15, "first burst column"},
        {219, 190, 0, "dark between the first and second group"},
        {220, 190, 15, "second group starts at 220"},
        {175, 310, 15, "chessboard white"},
        {130, 310, 0, "chessboard black"}}},
      {"Alt+F4",
       {{10, 30, 15, "white band"},
        {10, 130, 9, "light blue band"},
        {10, 419, 1, "blue band ends at y = 419"},
        {10, 420, 0, "black band's top edge"},
        {639, 479, 0, "black band to the bottom"}}},
      {"Alt+F5",
       {{0, 100, 15, "white bar"},
        {79, 100, 15, "white bar's last column"},
        {80, 100, 14, "yellow"},
        {559, 100, 1, "blue"},
        {560, 100, 0, "black"},
        {639, 100, 0, "black bar to the edge"}}},
      {"Alt+1",
       {{1, 40, 15, "vertical lines"},
        {2, 40, 0, "dark between"},
        {109, 40, 0, "dark column between block columns"},
        {1, 80, 15, "vertical lines reach the first row of the block below"},
        {1, 81, 15, "whose first horizontal line is at y0 + 1"},
        {110, 1, 15, "horizontal lines"},
        {110, 2, 0, "dark between"}}},
      {"Alt+M",
       {{0, 240, 15, "frame"},
        {1, 240, 15, "first band starts beside the frame"},
        {4, 240, 15, "four lit"},
        {5, 240, 0, "four dark"},
        {639, 240, 15, "last lit column on the frame"},
        {638, 240, 0, "dark"}}},
      {"Alt+3",
       {{319, 199, 15, "frame"},
        {2, 2, 7, "light grey"},
        {17, 100, 15, "grid"},
        {160, 8, 15, "circle top: vertical radius 92"},
        {160, 7, 7, "nothing above it"},
        {150, 40, 7, "field 7: dark grey then light grey"},
        {280, 40, 15, "field 15: black then white"}}},
      {"Alt+4",
       {{639, 199, 15, "frame"},
        {320, 8, 15, "circle top: vertical radius 92"},
        {300, 40, 7, "field 7"},
        {560, 40, 15, "field 15"}}},
      {"Alt+5",
       {{639, 349, 15, "frame"},
        {320, 15, 15, "circle top: vertical radius 160"},
        {530, 58, 14, "field 14 seeded at y = 58"},
        {100, 280, 7, "light grey step"},
        {100, 300, 8, "dark grey step over its lower half"}}},
      {"Alt+6",
       {{120, 100, 15, "white bar"},
        {180, 100, 14, "yellow bar"},
        {450, 100, 1, "blue bar"},
        {500, 100, 0, "black field"},
        {90, 240, 15, "circle left: radius 230"},
        {91, 240, 7, "light grey inside the circle"},
        {103, 300, 15, "white outline of the body"},
        {319, 200, 0, "arrow shaft"},
        {320, 200, 0, "two pixels wide"}}},
  };
  return table;
}

// A wrong colour is reported with its point and reason and the remaining probes still run, so one
// failure shows how far the damage in a picture goes.
TEST(PictureProbes, EachFamilyHasItsColoursWhereTheOutlinesAndSeedsPutThem) {
  for (const PictureProbes& picture : ProbeTable()) {
    SCOPED_TRACE(picture.keys);
    const launcher::RunResult run = RunVgaTest(picture.keys);
    // The letter screens of Alt+E and Alt+H end in text mode and cannot stand in the table. A
    // failed ASSERT leaves the whole test, so the pictures after it are not checked.
    ASSERT_EQ(run.screen.mode, host::VideoMode::Graphics);
    const host::FrameBuffer& frame = run.screen.graphics;
    ASSERT_GT(frame.width, 0);
    for (const Probe& probe : picture.probes) {
      EXPECT_EQ(frame.At(probe.x, probe.y), probe.colour)
          << "(" << probe.x << ", " << probe.y << "): " << probe.what;
    }
  }
}

// Bar k begins at column 40 * k and has colour k. For k = 3 the probes are columns 121 and 159,
// just inside the bar, and column 120 is its left edge. The last bar ends at 40 * 15 + 39 = 639,
// the right edge of the screen.
TEST(PictureProbes, SixteenBarsAreFortyColumnsEachWithTheBlackBarOutlinedInWhite) {
  const host::FrameBuffer frame = RunVgaTest("Alt+2").screen.graphics;
  ASSERT_EQ(frame.width, 640);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const int expected = k == 0 ? 0 : k;
    EXPECT_EQ(frame.At(40 * k + 1, 470), expected);
    EXPECT_EQ(frame.At(40 * k + 39, 470), expected);
    // Bar 0 is left out because its left edge is the white outline, checked after the loop. Column
    // 40 must be 1: the bars are drawn from left to right, and bar 1 covers the right side of that
    // outline.
    if (k > 0) {
      EXPECT_EQ(frame.At(40 * k, 470), k) << "each bar overwrites the edge before it";
    }
  }
  EXPECT_EQ(frame.At(0, 470), 15) << "left edge of the black bar";
  // Column 20 is the middle of the black bar, away from its corners, so these two probes see only
  // the horizontal edges.
  EXPECT_EQ(frame.At(20, 0), 15) << "top edge of the black bar";
  EXPECT_EQ(frame.At(20, 479), 15) << "bottom edge of the black bar";
}

// The grey scale changes palette entries and leaves them so. What protects the following picture
// is that each picture opens its mode afresh, which brings the default palette back.
TEST(PictureProbes, GreyScaleSetsItsGreysAndTheNextPictureHasTheDefaultPaletteAgain) {
  const host::FrameBuffer grey = RunVgaTest("F2").screen.graphics;
  ASSERT_EQ(grey.width, 640);
  // The components have 6 bits and run from 0 to 63. Entries 1, 2 and 4 are the ones the probed
  // stripes of F2 use.
  EXPECT_EQ(grey.palette[1], (host::Rgb6{30, 30, 30}));
  EXPECT_EQ(grey.palette[2], (host::Rgb6{5, 5, 5}));
  EXPECT_EQ(grey.palette[4], (host::Rgb6{55, 55, 55}));
  // F4 itself draws in black and white, so changed entries would not show in its pixels; only the
  // palette tells whether they were restored.
  const host::FrameBuffer next = RunVgaTest("F2 F4").screen.graphics;
  // These are the standard blue, green and red, with 42 of 63 in a single component.
  EXPECT_EQ(next.palette[1], (host::Rgb6{0, 0, 42}));
  EXPECT_EQ(next.palette[2], (host::Rgb6{0, 42, 0}));
  EXPECT_EQ(next.palette[4], (host::Rgb6{42, 0, 0}));
}

}  // namespace
}  // namespace vgatest::testing
