// The colour pictures and the 1280 x 1024 card in the free-format mode 20 at panel sizes, run
// headless with --size: svga 20 20 20 20 puts mode 20 into the slots of F7 to F9.
#include <gtest/gtest.h>

#include <string>

#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

// Size in pixels handed to the program as --size.
struct Panel {
  int width;
  int height;
};
void PrintTo(const Panel& p, std::ostream* out) { *out << p.width << "x" << p.height; }

class FreeFormatPictures : public ::testing::TestWithParam<Panel> {
 protected:
  // F9 (mode 20), then Right `index` times: colour picture `index` at the panel's size.
  void Draw(int index) {
    std::string keys = "F9";
    for (int i = 0; i < index; ++i) keys += " Right";
    run_ = RunSvga(
        {"--size=" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height),
         "--keys=" + keys, "20", "20", "20", "20"});
    ASSERT_EQ(run_.exitCode, 0) << run_.stdoutText;
    ASSERT_EQ(run_.screen.graphics.width, GetParam().width);
    ASSERT_EQ(run_.screen.graphics.height, GetParam().height);
  }
  int Pixel(int x, int y) const { return PixelAt(run_, x, y); }
  // X and Y of the pictures: the last column and row.
  int X() const { return GetParam().width - 1; }
  int Y() const { return GetParam().height - 1; }
  // Whether the caption's colour is in the top left corner, where ResolutionCaption writes.
  bool CaptionIn(int colour) const {
    for (int y = 0; y < 100; ++y) {
      for (int x = 10; x < 400; ++x) {
        if (Pixel(x, y) == colour) return true;
      }
    }
    return false;
  }

  // The latest run; a further Draw in the same test replaces it.
  launcher::RunResult run_;
};

TEST_P(FreeFormatPictures, CentreGridSpacingIsASixteenthOfTheWidth) {
  Draw(1);
  const int s = X() / 16;
  const int m = X() / 2;
  const int h = Y() / 2;
  // Lines to the right count from m, those to the left from m - 1. At width 1920, s is 119 and m
  // is 959, so the neighbours stand at 1078 and 839.
  for (const int x : {m, m + s, m + 7 * s, m - 1 - s, m - 1 - 7 * s}) {
    // Starts at row 100 to stay below the caption, whose box reaches row 98 on the larger panel.
    for (int y = 100; y <= Y(); ++y) ASSERT_EQ(Pixel(x, y), 15) << "vertical line at " << x;
    EXPECT_EQ(Pixel(x + 1, Y() - 2), 0);
  }
  // Rows count inwards by one instead: with h = 539 the neighbours are 538 + 119 = 657 and 540 -
  // 119 = 421.
  for (const int y : {h, h - 1 + s, h + 1 - s}) {
    for (int x = 0; x <= X(); ++x) ASSERT_EQ(Pixel(x, y), 15) << "horizontal line at " << y;
    EXPECT_EQ(Pixel(X() - 2, y + 1), 0);
  }
  EXPECT_TRUE(CaptionIn(14));
}

TEST_P(FreeFormatPictures, RunningLinesFrameTheWholeScreen) {
  Draw(2);
  // Both edges and the columns 5 pixels inside them carry a line; the rows below are probed the
  // same way.
  for (const int x : {0, 5, X() - 5, X()}) EXPECT_EQ(Pixel(x, Y() / 2), 15) << x;
  for (const int y : {0, 5, Y() - 5, Y()}) EXPECT_EQ(Pixel(X() / 2, y), 15) << y;
  EXPECT_EQ(Pixel(X() / 2, X() / 5), 15) << "the lead line";
}

TEST_P(FreeFormatPictures, ColourBarsAreASixteenthOfTheWidthEach) {
  Draw(3);
  const int w = X() / 16;
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Pixel(k * w + w / 2, Y() / 2), k) << "bar " << k;
    EXPECT_EQ(Pixel(k * w + w / 2, Y()), k) << "bar " << k << " at the bottom";
  }
  // Probes 16 w + 1 and not 16 w, because the last bar also covers its end column 16 w. At width
  // 1920 that is column 1905.
  EXPECT_EQ(Pixel(16 * w + 1, Y() / 2), 0) << "the strip right of 16 w";
}

TEST_P(FreeFormatPictures, LineGroupsStartEachZoneAtAQuarter) {
  Draw(4);
  const int q = X() / 4;
  const int y = Y() - 1;
  // First column of a zone, then the widths of its first lit group and of the gap after it. At
  // width 1920, q is 479 and the zones start at 1, 480, 959 and 1438.
  const struct {
    int start, lit, dark;
  } zones[] = {{1, 4, 4}, {q + 1, 3, 3}, {2 * q + 1, 2, 2}, {3 * q + 1, 1, 1}};
  for (const auto& zone : zones) {
    for (int i = 0; i < zone.lit; ++i) EXPECT_EQ(Pixel(zone.start + i, y), 15) << zone.start;
    for (int i = 0; i < zone.dark; ++i) {
      EXPECT_EQ(Pixel(zone.start + zone.lit + i, y), 0) << zone.start;
    }
  }
  EXPECT_TRUE(CaptionIn(12));
}

TEST_P(FreeFormatPictures, DotGridIsCountedFromTheCentreColumn) {
  Draw(5);
  int dots = 0;
  // Row 112 is 7 x 16, the first dot row below the caption box on both panels.
  for (int y = 112; y <= Y(); ++y) {
    for (int x = 0; x <= X(); ++x) {
      // Left of the centre the difference is negative, but its remainder is still 0 on a dot
      // column.
      const bool dot = y % 16 == 0 && (x - X() / 2) % 16 == 0;
      ASSERT_EQ(Pixel(x, y), dot ? 15 : 0) << x << ", " << y;
      dots += dot ? 1 : 0;
    }
  }
  // Makes sure the scan expected some dots and did not pass on an empty screen.
  EXPECT_GT(dots, 0);
}

TEST_P(FreeFormatPictures, GreyStepsAreASeventhOfTheWidthEach) {
  Draw(6);
  const int w = X() / 7;
  const int steps[] = {15, 4, 7, 1, 8, 2, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Pixel(k * w + w / 2, Y() / 2), steps[k]) << "step " << k;
  // The steps are grey only because the picture changes the palette; the colour numbers alone
  // would not show that.
  EXPECT_EQ(run_.screen.graphics.palette[1], (host::Rgb6{30, 30, 30}));
}

TEST_P(FreeFormatPictures, FullColourFieldsCoverEveryPixelButTheirTexts) {
  const struct {
    int index, colour, captionColour;
  } fields[] = {{7, 4, 11}, {8, 2, 11}, {9, 1, 11}, {10, 15, 7}};
  for (const auto& field : fields) {
    Draw(field.index);
    std::size_t inField = 0;
    // Adds 1 for a pixel of the field colour. At 1920 x 1080 more than 2,052,864 of 2,073,600
    // pixels must have it, which leaves under one percent for the texts.
    for (const std::uint8_t pixel : run_.screen.graphics.pixels) inField += pixel == field.colour;
    EXPECT_GT(inField, run_.screen.graphics.pixels.size() * 99 / 100) << field.index;
    EXPECT_EQ(Pixel(X(), Y()), field.colour) << field.index;
    EXPECT_TRUE(CaptionIn(field.captionColour)) << field.index;
  }
}

TEST_P(FreeFormatPictures, TheRasterCardKeepsItsCoordinatesAndItsCircleIsRound) {
  Draw(0);  // F9 alone: the 1280 x 1024 card in mode 20
  EXPECT_EQ(Pixel(1279, 500), 15) << "the card's own frame";
  EXPECT_EQ(Pixel(1300, 500), 0) << "right of the card nothing is drawn";
  // Circle (639, 511, 473): its top and right ends 473 pixels from the centre.
  EXPECT_EQ(Pixel(640, 511 - 473), 15);
  // Just outside the circle the card's own pattern may show any other colour, so the test only
  // rules out white. Equal reach upwards (row 38) and to the right (column 1112) shows that the
  // circle is not stretched.
  EXPECT_NE(Pixel(640, 511 - 474), 15);
  EXPECT_EQ(Pixel(639 + 473, 511), 15);
  EXPECT_NE(Pixel(639 + 474, 511), 15);
}

// svga 20: every card in mode 20. What a card draws past its own edges (the grid lines at
// x = 320 and 1349 and y = 480, 1024 and 1092, the circles of the low cards) a screen of its
// size would cut off; on the panel it is not there either.
TEST_P(FreeFormatPictures, EveryRasterCardLeavesThePanelBlackBesideAndBelowIt) {
  const struct {
    const char* key;
    int width, height;
  } cards[] = {{"F3", 320, 200}, {"F4", 640, 200},  {"F5", 640, 350},  {"F6", 640, 480},
               {"F7", 800, 600}, {"F8", 1024, 768}, {"F9", 1280, 1024}};
  const std::string size =
      "--size=" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  for (const auto& card : cards) {
    run_ = RunSvga({size, std::string("--keys=") + card.key, "20"});
    ASSERT_EQ(run_.exitCode, 0) << run_.stdoutText;
    EXPECT_EQ(Pixel(card.width - 1, card.height / 2), 15) << card.key << ": the card's frame";
    long beyond = 0;
    for (int y = 0; y <= Y(); ++y) {
      for (int x = y < card.height ? card.width : 0; x <= X(); ++x) beyond += Pixel(x, y) != 0;
    }
    EXPECT_EQ(beyond, 0) << card.key << ": pixels right of or below the card";
  }
}

// A panel added here must be wider than 1300 and at least as high as the card, since the last test
// probes column 1300 and the card's fixed coordinates.
INSTANTIATE_TEST_SUITE_P(Panels, FreeFormatPictures,
                         ::testing::Values(Panel{1920, 1080}, Panel{3840, 2160}));

}  // namespace
}  // namespace svga
