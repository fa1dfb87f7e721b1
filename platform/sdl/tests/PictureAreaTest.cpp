#include <gtest/gtest.h>

#include <vector>

#include "platform/host/Screen.h"
#include "platform/sdl/display/ModeChoice.h"
#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace sdl {
namespace {

TEST(FourByThreeArea, LargestCentredFourByThreeAreaOfTheOutput) {
  struct Case {
    int width, height;
    Area area;
  };
  for (const Case& c : std::vector<Case>{
           {640, 480, {0, 0, 640, 480}},
           {1920, 1080, {240, 0, 1440, 1080}},  // wide: black left and right
           {1280, 1024, {0, 32, 1280, 960}},    // 5:4: black above and below
           {720, 400, {93, 0, 533, 400}},
           {1368, 1026, {0, 0, 1368, 1026}},
           {641, 480, {0, 0, 640, 480}},  // the odd column stays left of the centre
           {1, 1, {0, 0, 1, 1}},
       }) {
    EXPECT_EQ(FourByThreeArea(c.width, c.height), c.area) << c.width << "x" << c.height;
  }
}

TEST(FourByThreeArea, EachSourcePixelsCentreMapsBackToIt) {
  // Nearest neighbour by pixel centres: output pixel d shows source floor((d + 0.5) * S / A).
  for (const auto& [source, area] : {std::pair{320, 640}, {200, 480}, {400, 540}, {1024, 1026}}) {
    for (int s = 0; s < source; ++s) {
      const int centre = CentreOfSourcePixel(s, source, 10, area) - 10;
      EXPECT_EQ((2 * centre + 1) * source / (2 * area), s) << source << " to " << area;
    }
  }
}

TEST(WindowSizeFor, SmallestFourByThreeBoxHoldingThePicture) {
  struct Case {
    int width, height;
    Size size;
  };
  for (const Case& c : std::vector<Case>{{640, 480, {640, 480}},
                                         {320, 200, {640, 480}},
                                         {720, 400, {720, 540}},
                                         {800, 600, {800, 600}},
                                         {1280, 1024, {1368, 1026}},
                                         {1152, 864, {1152, 864}}}) {
    const Size size = WindowSizeFor(c.width, c.height);
    EXPECT_EQ(size, c.size) << c.width << "x" << c.height;
    const Area area = FourByThreeArea(size.width, size.height);
    EXPECT_GE(area.width, c.width);
    EXPECT_GE(area.height, c.height);
  }
}

TEST(WindowSizeWithin, TheWindowWithItsFrameFitsTheUsableArea) {
  const Borders frame{20, 1, 5, 1};
  EXPECT_EQ(WindowSizeWithin({640, 480}, {1600, 1200}, frame), (Size{640, 480})) << "room enough";
  // The window the picture wants, 1368 x 1026, on a screen of that size: smaller by the frame.
  EXPECT_EQ(WindowSizeWithin({1280, 1024}, {1368, 1026}, frame), (Size{1334, 1001}));
  EXPECT_EQ(WindowSizeWithin({1280, 1024}, {1368, 1026}, {}), (Size{1368, 1026}));
  EXPECT_EQ(WindowSizeWithin({1280, 1024}, {1920, 1040}, frame), (Size{1353, 1015}));
}

TEST(ChooseMode, ExactSizeElseTheSmallestFourByThreeModeThatHoldsThePicture) {
  // What a CRT monitor typically lists, 720 x 400 among them.
  const std::vector<OfferedMode> monitor = {{1280, 1024, 75}, {1280, 1024, 60}, {1024, 768, 70},
                                            {1024, 768, 60},  {800, 600, 72},   {800, 600, 60},
                                            {720, 400, 70},   {640, 480, 60},   {640, 480, 75}};
  struct Case {
    int width, height;
    OfferedMode mode;
  };
  for (const Case& c : std::vector<Case>{
           {640, 480, {640, 480, 60}},  // the desktop's rate among equal sizes
           {320, 200, {640, 480, 60}},  // not offered: the smallest 4:3 mode holding it
           {640, 350, {640, 480, 60}},  // not 720 x 400, which the monitor would stretch
           {640, 200, {640, 480, 60}},
           {720, 400, {720, 400, 70}},  // offered itself
           {800, 600, {800, 600, 60}},
           {1152, 864, {1280, 1024, 60}},  // no 4:3 mode holds it; 1280 x 960 of 1280 x 1024 does
           {1280, 1024, {1280, 1024, 60}},
           {2048, 1536, {1280, 1024, 60}},  // nothing holds it: the largest
       }) {
    const auto chosen = ChooseMode(monitor, c.width, c.height, 60);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, c.mode) << c.width << "x" << c.height;
  }
  // Without the desktop's rate among them, the highest.
  EXPECT_EQ(ChooseMode(monitor, 1024, 768, 85)->refreshHz, 70);
  // A wide flat panel: a 16:9 mode's 4:3 area serves when no 4:3 mode holds the picture.
  const std::vector<OfferedMode> panel = {{1920, 1080, 60}, {1280, 720, 60}, {1024, 768, 60}};
  EXPECT_EQ(*ChooseMode(panel, 1152, 864, 60), (OfferedMode{1920, 1080, 60}));
  EXPECT_EQ(*ChooseMode(panel, 800, 600, 60), (OfferedMode{1024, 768, 60}));
  EXPECT_FALSE(ChooseMode({}, 640, 480, 60));
}

TEST(PaletteExpansion, SixBitIntensitiesBecomeRoundedEightBitOpaquePixels) {
  std::vector<host::Rgb6> palette = {{0, 0, 0}, {63, 63, 63}, {42, 21, 0}, {1, 32, 62}};
  const ColourTable table = ExpandPalette(palette);
  EXPECT_EQ(table[0], 0xFF000000u);
  EXPECT_EQ(table[1], 0xFFFFFFFFu);
  EXPECT_EQ(table[2], 0xFFAA5500u);  // 42 -> 170, 21 -> 85
  EXPECT_EQ(table[3], 0xFF0482FBu);  // 1 -> 4, 32 -> 130, 62 -> 251
  EXPECT_EQ(table[200], 0xFF000000u) << "entries beyond a 16-colour palette are black";

  const std::uint8_t colours[] = {0, 1, 2, 3, 3, 2};
  std::vector<std::uint32_t> out(2 * 5, 0x12345678u);  // rows 5 pixels apart
  ExpandPixels(colours, 3, 2, table, out.data(), 5 * 4);
  EXPECT_EQ(out[0], table[0]);
  EXPECT_EQ(out[2], table[2]);
  EXPECT_EQ(out[3], 0x12345678u) << "the pitch's padding stays untouched";
  EXPECT_EQ(out[5], table[3]);
  EXPECT_EQ(out[7], table[2]);
}

TEST(PaletteExpansion, ScaledExpansionShowsEachOutputPixelsNearestSourcePixel) {
  std::vector<host::Rgb6> palette(256);
  for (std::size_t n = 0; n < palette.size(); ++n) {
    palette[n] = {static_cast<std::uint8_t>(n % 64), static_cast<std::uint8_t>(n / 4), 7};
  }
  const ColourTable table = ExpandPalette(palette);
  for (const auto& [source, area] :
       std::vector<std::pair<Size, Size>>{{{5, 3}, {12, 9}}, {{7, 6}, {4, 3}}, {{3, 2}, {3, 2}}}) {
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(source.width * source.height));
    for (std::size_t n = 0; n < colours.size(); ++n) colours[n] = static_cast<std::uint8_t>(n * 7);
    const std::vector<int> columns = NearestColumns(source.width, area.width);
    std::vector<std::uint32_t> out(static_cast<std::size_t>((area.width + 1) * area.height));
    ExpandScaled(colours.data(), source.width, source.height, table, columns, area.height,
                 out.data(), (area.width + 1) * 4);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        const int sx = (2 * x + 1) * source.width / (2 * area.width);
        const int sy = (2 * y + 1) * source.height / (2 * area.height);
        EXPECT_EQ(out[static_cast<std::size_t>(y * (area.width + 1) + x)],
                  table[colours[static_cast<std::size_t>(sy * source.width + sx)]])
            << x << "," << y << " of " << area.width << "x" << area.height;
      }
    }
  }
}

// The output rows redrawn for changed source rows are exactly the rows that show them, and
// expanding only those rows gives the same pixels as the whole spread.
TEST(PaletteExpansion, OnlyTheChangedRowsAreSpreadAgainAndTheyMatchTheWholeSpread) {
  std::vector<host::Rgb6> palette(256);
  for (std::size_t n = 0; n < palette.size(); ++n) {
    palette[n] = {static_cast<std::uint8_t>(n % 64), static_cast<std::uint8_t>(n / 4), 9};
  }
  const ColourTable table = ExpandPalette(palette);
  // Rows spread to 2.25 x, to 1.5 x, shrunk, 1:1 and a tiny picture.
  for (const auto& [source, area] : std::vector<std::pair<int, int>>{
           {480, 1080}, {200, 450}, {768, 1080}, {1024, 768}, {350, 350}, {3, 7}}) {
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{{0, 0},
                                                                      {1, 1},
                                                                      {source / 2, source / 2 + 1},
                                                                      {source - 1, source - 1},
                                                                      {0, source - 1}}) {
      int wantedFirst = -1;
      int wantedCount = 0;
      for (int d = 0; d < area; ++d) {
        const auto shows = static_cast<int>((2LL * d + 1) * source / (2LL * area));
        if (shows < first || shows > last) continue;
        if (wantedFirst < 0) wantedFirst = d;
        ++wantedCount;
      }
      const RowSpan rows = OutputRowsShowing(first, last, source, area);
      EXPECT_EQ(rows.count, wantedCount)
          << first << ".." << last << " of " << source << " to " << area;
      if (wantedCount > 0) {
        EXPECT_EQ(rows.first, wantedFirst) << first << ".." << last;
      }
    }
    // A picture 5 columns wide: the rows of one span expanded alone equal the whole spread's.
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(5 * source));
    for (std::size_t n = 0; n < colours.size(); ++n) colours[n] = static_cast<std::uint8_t>(n * 3);
    const std::vector<int> columns = NearestColumns(5, 11);
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(11 * area));
    ExpandScaled(colours.data(), 5, source, table, columns, area, whole.data(), 11 * 4);
    const RowSpan rows = OutputRowsShowing(source / 2, source / 2, source, area);
    std::vector<std::uint32_t> part(static_cast<std::size_t>(11 * rows.count));
    ExpandScaledRows(colours.data(), 5, source, table, columns, area, rows.first, rows.count,
                     part.data(), 11 * 4);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin() + 11 * rows.first));
  }
}

}  // namespace
}  // namespace sdl
