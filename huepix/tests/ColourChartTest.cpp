/*
 * Draws the colour chart on a fake host and checks it by reading pixels back. Chart does the
 * drawing in its constructor, so a test only names a mode and then looks at the finished picture
 * and at the sizes the program worked out. The tests cover the grid and cell colours across
 * resolutions, the ends of the centre cross and the circle, and the strip that 512-wide modes
 * leave uncoloured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "huepix/tests/ProgramFixture.h"

namespace huepix::testing {
namespace {

// The chart drawn in one VGA256 mode, with the program's font registered.
struct Chart : ProgramOnFakeHost {
  // The order matters: the font is registered before anything draws text, and RequestedMode is set
  // before the chart is drawn.
  explicit Chart(std::int16_t mode) {
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    program.RequestedMode = mode;
    program.ColourChartPicture();
  }

  int MaxX() const { return kernel.GetMaxX(); }
  int MaxY() const { return kernel.GetMaxY(); }

  // The colour most pixels inside cell (row, column) have: the caption, circle and cross cover
  // only a little of any cell.
  int CellColour(int row, int column) const {
    const int w = program.CellWidth;
    const int h = program.CellHeight;
    // Counts only pixels between the grid lines. In mode 1, with cells 20 wide, column 0 covers x
    // 1 to 19. The last column and row reach to just inside the frame instead, so column 15 covers
    // x 301 to 318 and also takes in any remainder of the width.
    const int right = column == 15 ? MaxX() - 1 : (column + 1) * w - 1;
    const int bottom = row == 15 ? MaxY() - 1 : (row + 1) * h - 1;
    std::array<int, 256> counts{};
    for (int y = row * h + 1; y <= bottom; ++y) {
      for (int x = column * w + 1; x <= std::min(right, MaxX() - 1); ++x) ++counts[Pixel(x, y)];
    }
    // On a tie the lowest colour number wins, because max_element returns the first maximum.
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  }
};

struct ChartCase {
  std::int16_t mode;
  int width, height, cellWidth, cellHeight, radius, captionSize;
};

// The radius is (height - 1) / 2, for example 99 for 200 lines, except in mode 6, where it is 479
// and not 511. Cells are a sixteenth of the screen, rounded down, in most rows, but modes 76, 33
// and 18 have smaller ones: mode 18 is 768 wide with cells of 40, not 48.
const ChartCase kChartCases[] = {
    {1, 320, 200, 20, 12, 99, 5},    {3, 640, 480, 40, 30, 239, 5},
    {2, 640, 400, 40, 25, 199, 5},   {4, 800, 600, 50, 37, 299, 5},
    {5, 1024, 768, 64, 48, 383, 9},  {74, 1024, 1024, 64, 48, 511, 9},
    {6, 1280, 1024, 80, 64, 479, 5}, {76, 1280, 800, 64, 48, 399, 5},
    {33, 512, 480, 40, 22, 239, 5},  {18, 768, 576, 40, 22, 287, 5},
    {26, 1152, 864, 72, 54, 431, 5},  // the free-format mode: 16 cells across and down
};

TEST(ColourChart, GridCellsRadiusAndCaptionSizeFollowTheResolution) {
  for (const ChartCase& c : kChartCases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
    const Chart chart(c.mode);
    ASSERT_EQ(chart.MaxX() + 1, c.width);
    ASSERT_EQ(chart.MaxY() + 1, c.height);
    EXPECT_EQ(chart.program.CellWidth, c.cellWidth);
    EXPECT_EQ(chart.program.CellHeight, c.cellHeight);
    EXPECT_EQ(chart.program.CircleRadius, c.radius);
    EXPECT_EQ(chart.kernel.State().text.size, c.captionSize);
    EXPECT_EQ(chart.program.WidthText, std::to_string(c.width));
    EXPECT_EQ(chart.program.HeightText, std::to_string(c.height));

    // Grid lines, checked below the caption, where only white is drawn over them.
    for (int k = 1; k <= 15; ++k) {
      const int x = k * c.cellWidth;
      for (int y = chart.MaxY() / 2 + 1; x <= chart.MaxX() && y <= chart.MaxY(); ++y) {
        ASSERT_EQ(chart.Pixel(x, y), 15) << "vertical line " << k << " at y " << y;
      }
      const int y = k * c.cellHeight;
      for (int px = 0; px < 10; ++px) ASSERT_EQ(chart.Pixel(px, y), 15) << "horizontal line " << k;
      // Two pixels below line k lies column 0 of row k, so k = 1 expects 239.
      EXPECT_EQ(chart.Pixel(5, y + 2), 255 - 16 * k) << "below horizontal line " << k;
    }

    // Colour 255 at the top left down to 0 at the bottom right; colour 15 is white.
    const int visibleColumns = c.width == 512 ? 12 : 16;
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < visibleColumns; ++column) {
        // Colours fall by 1 per column and 16 per row: row 2, column 3 gives 255 - 32 - 3 = 220.
        EXPECT_EQ(chart.CellColour(row, column), 255 - 16 * row - column)
            << "cell row " << row << " column " << column;
      }
    }
  }
}

TEST(ColourChart, CentreCrossEndsAtX1023AndY758) {
  const Chart chart(6);  // 1280 x 1024
  EXPECT_EQ(chart.Pixel(1023, 511), 15);
  // One pixel past the end of the cross the cell shows again. With cells of 80 x 64, (1024, 511)
  // is in row 7, column 12, which gives colour 131.
  EXPECT_EQ(chart.Pixel(1024, 511), 255 - 16 * 7 - 12);
  EXPECT_EQ(chart.Pixel(639, 758), 15);
  EXPECT_EQ(chart.Pixel(639, 759), 255 - 16 * 11 - 7);
  // The circle of radius 479 crosses the centre line at x = 639 + 479.
  EXPECT_EQ(chart.Pixel(1118, 511), 15);
  // The cell's colour on both sides shows that the circle is one pixel wide here.
  EXPECT_EQ(chart.Pixel(1117, 511), 255 - 16 * 7 - 13);
  EXPECT_EQ(chart.Pixel(1119, 511), 255 - 16 * 7 - 13);
}

TEST(ColourChart, FiveHundredTwelveWideModesLeaveTheStripRightOfX480Black) {
  for (const std::int16_t mode : {std::int16_t{33}, std::int16_t{36}, std::int16_t{37}}) {
    const Chart chart(mode);
    ASSERT_EQ(chart.MaxX(), 511);
    int black = 0;
    int strip = 0;
    for (int y = 1; y < chart.MaxY(); ++y) {
      // Twelve cells of 40 end at the grid line x 480, and the frame stands at x 511, which leaves
      // x 481 to 510 as the strip.
      for (int x = 481; x <= 510; ++x) {
        const int colour = chart.Pixel(x, y);
        ASSERT_TRUE(colour == 0 || colour == 15)
            << "mode " << mode << " (" << x << ", " << y << ")";
        black += colour == 0 ? 1 : 0;
        ++strip;
      }
    }
    // White lines may cross the strip, so it need not be wholly black, only more than nine tenths.
    EXPECT_GT(black, strip * 9 / 10) << "mode " << mode;
    EXPECT_EQ(chart.Pixel(480, 300), 15);
  }
}

}  // namespace
}  // namespace huepix::testing
