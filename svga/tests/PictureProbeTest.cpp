// Pixel probes of the raster and colour pictures.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "svga/tests/SvgaFixture.h"

namespace svga {
namespace {

// VGA16 modes of each nominal resolution.
constexpr std::int16_t kMode320x200 = 1;
constexpr std::int16_t kMode640x200 = 2;
constexpr std::int16_t kMode640x350 = 3;
constexpr std::int16_t kMode640x480 = 4;
constexpr std::int16_t kMode800x600 = 5;
constexpr std::int16_t kMode1024x768 = 6;
constexpr std::int16_t kMode1280x1024 = 7;

using PictureProbeTest = SvgaFixture;

// A raster picture as a member function pointer, with the screen size that its slot's mode must
// open.
struct RasterCase {
  void (Svga::*picture)();
  int width;
  int height;
};
void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.width << " x " << c.height; }

class RasterPictureTest : public SvgaFixture, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterPictureTest, OpensTheModeOfItsSlotWithAWhiteFrameOnGrey) {
  // Seven different modes, so a picture that read the wrong slot would open a screen of the wrong
  // size.
  program.ResolutionModes = {kMode320x200, kMode640x200,  kMode640x350,  kMode640x480,
                             kMode800x600, kMode1024x768, kMode1280x1024};
  (program.*GetParam().picture)();
  ASSERT_EQ(Width(), GetParam().width);
  ASSERT_EQ(Height(), GetParam().height);
  EXPECT_EQ(Pixel(Width() - 1, Height() / 2), 15);
  EXPECT_EQ(Pixel(Width() / 2, Height() - 1), 15);
  // Two pixels in from the left and bottom edges, for example (2, 197) at 320 x 200.
  EXPECT_EQ(Pixel(2, Height() - 3), 7) << "light grey inside the frame";
  EXPECT_EQ(program.RequestedMode, program.PictureMode) << "the colour pictures follow its mode";
}

INSTANTIATE_TEST_SUITE_P(EverySlot, RasterPictureTest,
                         ::testing::Values(RasterCase{&Svga::Raster320x200Picture, 320, 200},
                                           RasterCase{&Svga::Raster640x200Picture, 640, 200},
                                           RasterCase{&Svga::Raster640x350Picture, 640, 350},
                                           RasterCase{&Svga::Raster640x480Picture, 640, 480},
                                           RasterCase{&Svga::Raster800x600Picture, 800, 600},
                                           RasterCase{&Svga::Raster1024x768Picture, 1024, 768},
                                           RasterCase{&Svga::Raster1280x1024Picture, 1280, 1024}));

TEST_F(PictureProbeTest, RasterColourRowsShowTheSixteenColoursInOrder) {
  // The same mode in every slot, so the picture opens it whichever slot it reads.
  program.ResolutionModes.fill(kMode320x200);
  program.Raster320x200Picture();
  // Probes one point in each box: boxes are 16 pixels apart, from column 40 to 280. The 640-wide
  // card doubles this to 32, from 80 to 560.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Pixel(40 + 16 * k, 56), k) << "box " << k;

  program.ResolutionModes.fill(kMode640x200);
  program.Raster640x200Picture();
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Pixel(80 + 32 * k, 40), k) << "box " << k;
}

TEST_F(PictureProbeTest, TestCard640x480HasBarsOfFallingBrightnessAndACentreLine) {
  program.ResolutionModes.fill(kMode640x480);
  program.Raster640x480Picture();
  // Pairs of a column inside a bar and its colour number, from white (15) down to black (0).
  const int bars[][2] = {{131, 15}, {186, 14}, {239, 3}, {292, 2},
                         {347, 13}, {401, 4},  {454, 1}, {509, 0}};
  for (const auto& [x, colour] : bars) EXPECT_EQ(Pixel(x, 100), colour) << "x " << x;
  // The centre line is two columns wide, because an even width of 640 has no single middle column.
  EXPECT_EQ(Pixel(319, 250), 0);
  EXPECT_EQ(Pixel(320, 250), 0);
  EXPECT_EQ(Pixel(318, 335), 0) << "the black triangle pointing down";
}

TEST_F(PictureProbeTest, OneModeForAllSlotsCutsEveryRasterPictureAtTheScreenEdge) {
  program.ResolutionModes.fill(kMode320x200);
  // This card draws far beyond 320 x 200, so the call also shows that drawing past the edge does
  // no harm to the run.
  program.Raster1280x1024Picture();
  EXPECT_EQ(Width(), 320);
  EXPECT_EQ(Height(), 200);
  program.ResolutionModes.fill(0);
  program.Raster640x480Picture();
  EXPECT_EQ(Width(), 320) << "slot 0 opens mode 1";
  program.ResolutionModes.fill(60);
  program.Raster640x480Picture();
  EXPECT_EQ(Width(), 320) << "a number above 59 opens mode 1";
}

// A mode with the text size and top row that the caption must get in it.
struct CaptionCase {
  std::int16_t mode;
  int size;
  int y;
};
void PrintTo(const CaptionCase& c, std::ostream* out) { *out << "mode " << c.mode; }

class CaptionTest : public SvgaFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, SizeAndRowFollowTheWidth) {
  // The mode has to be open first, because the caption takes its size, row and text from the
  // current screen width and height.
  program.OpenGraphics(GetParam().mode);
  program.ResolutionCaption();
  EXPECT_EQ(kernel.State().text.size, GetParam().size);
  // Stays -1 when no ink is found, which then fails the lower bound below.
  int top = -1;
  for (int y = 0; y < 40 && top < 0; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (Pixel(x, y) != 0) {
        top = y;
        // Leaves only the column loop; the row loop ends through its own test of top.
        break;
      }
    }
  }
  // The ink begins on the text's top row or a few rows below it (the cap line lies one
  // descender depth below the top row).
  EXPECT_GE(top, GetParam().y);
  EXPECT_LE(top, GetParam().y + 3);
}

// The row is the last column divided by 64: 319 gives 4, 639 gives 9, 799 gives 12, 1023 gives 15
// and 1279 gives 19. Size 6 needs a last column above 800, so the 800-wide mode, with 799, still
// gets 4.
INSTANTIATE_TEST_SUITE_P(EveryWidth, CaptionTest,
                         ::testing::Values(CaptionCase{kMode320x200, 4, 4},
                                           CaptionCase{kMode640x480, 4, 9},
                                           CaptionCase{kMode800x600, 4, 12},
                                           CaptionCase{kMode1024x768, 6, 15},
                                           CaptionCase{kMode1280x1024, 6, 19}));

// All columns of row y that are white (15), in ascending order; other colours, such as a coloured
// caption, are left out.
std::vector<int> LitColumns(const kernel::Kernel& kernel, int y) {
  std::vector<int> columns;
  for (int x = 0; x <= kernel.GetMaxX(); ++x) {
    if (kernel.GetPixel(x, y) == 15) columns.push_back(x);
  }
  return columns;
}

std::vector<int> LitRows(const kernel::Kernel& kernel, int x) {
  std::vector<int> rows;
  for (int y = 0; y <= kernel.GetMaxY(); ++y) {
    if (kernel.GetPixel(x, y) == 15) rows.push_back(y);
  }
  return rows;
}

TEST_F(PictureProbeTest, CentreGridLinesAt640x480) {
  program.RequestedMode = kMode640x480;
  program.CentreGridPicture();
  // Row 300 lies between the horizontal lines at 277 and 316, so only vertical lines are found.
  // The spacing is 639 / 16 = 39: right of the centre 319 + 39 = 358, left of it 318 - 39 = 279.
  EXPECT_EQ(LitColumns(kernel, 300), (std::vector<int>{6, 45, 84, 123, 162, 201, 240, 279, 319, 358,
                                                       397, 436, 475, 514, 553, 592, 631}));
  // Column 600 lies between the vertical lines at 592 and 631. From the centre row 239 the next
  // rows are 238 + 39 = 277 and 240 - 39 = 201, so the two middle gaps are 38 and not 39.
  EXPECT_EQ(LitRows(kernel, 600),
            (std::vector<int>{6, 45, 84, 123, 162, 201, 239, 277, 316, 355, 394, 433, 472}));
}

TEST_F(PictureProbeTest, LineGroupsAt640x480) {
  program.RequestedMode = kMode640x480;
  program.LineGroupsPicture();
  // The zones start at 1, 160, 319 and 478, which is 159 k + 1 with 159 = 639 / 4, and repeat
  // every 8, 6, 4 and 2 columns. The loops give the regular part. The columns added singly are the
  // zone ends, where the first three break the pattern: a group at 152 instead of 153, 316 and 317
  // without a third line, 475 without a second.
  std::vector<int> expected;
  for (int x = 1; x <= 145; x += 8) {
    for (int k = 0; k < 4; ++k) expected.push_back(x + k);
  }
  for (int x = 152; x <= 155; ++x) expected.push_back(x);
  for (int x = 160; x <= 310; x += 6) {
    for (int k = 0; k < 3; ++k) expected.push_back(x + k);
  }
  expected.insert(expected.end(), {316, 317});
  for (int x = 319; x <= 471; x += 4) expected.insert(expected.end(), {x, x + 1});
  expected.push_back(475);
  for (int x = 478; x <= 634; x += 2) expected.push_back(x);
  expected.insert(expected.end(), {636, 638});
  EXPECT_EQ(LitColumns(kernel, 300), expected);
}

TEST_F(PictureProbeTest, ColourBarsAt1024x768AreSixtyThreeWideAndEndAt1008) {
  program.RequestedMode = kMode1024x768;
  program.ColourBarsPicture();
  // The width is 1023 / 16 = 63, and + 30 lands near the middle of a bar. Bar 0 is left out
  // because black cannot be told from the background.
  for (int k = 1; k < 16; ++k) EXPECT_EQ(Pixel(63 * k + 30, 700), k) << "bar " << k;
  // 16 x 63 = 1008 is still white: the last bar includes its end column.
  EXPECT_EQ(Pixel(1008, 700), 15);
  EXPECT_EQ(Pixel(1009, 700), 0) << "the strip right of the bars stays black";
}

TEST_F(PictureProbeTest, DotGridCountsItsColumnsFromTheCentre) {
  program.RequestedMode = kMode640x480;
  program.DotGridPicture();
  std::vector<int> expected;
  // 319 % 16 is 15, so the dots stand at 15, 31 and so on up to 639, with one on the centre column
  // 319.
  for (int x = 319 % 16; x <= 639; x += 16) expected.push_back(x);
  // Row 240 is 15 x 16 and carries dots; row 241 just below must have none.
  EXPECT_EQ(LitColumns(kernel, 240), expected);
  EXPECT_TRUE(LitColumns(kernel, 241).empty());
}

TEST_F(PictureProbeTest, GreyStepsFallInBrightnessUntilTheNextOpening) {
  program.RequestedMode = kMode640x480;
  program.GreyStepsPicture();
  // 91 pixels, so the seventh step starts at column 546, where the outline is probed below.
  const int w = 639 / 7;
  const int steps[] = {15, 4, 7, 1, 8, 2, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Pixel(k * w + w / 2, 300), steps[k]) << "step " << k;
  EXPECT_EQ(Pixel(6 * w, 300), 8) << "the black step has a dark grey outline";
  const auto& palette = kernel.Frame().palette;
  // Colours 2, 1 and 4 normally are green, blue and red; equal parts of red, green and blue show
  // that they were turned into greys.
  EXPECT_EQ(palette[2], (host::Rgb6{5, 5, 5}));
  EXPECT_EQ(palette[1], (host::Rgb6{30, 30, 30}));
  EXPECT_EQ(palette[4], (host::Rgb6{55, 55, 55}));

  // Must follow the grey steps in the same test: the red field opens its mode again, which brings
  // colour 4 back from {55, 55, 55} to red.
  program.RedFieldPicture();
  EXPECT_EQ(kernel.Frame().palette[4], (host::Rgb6{42, 0, 0}));
  EXPECT_EQ(Pixel(320, 300), 4);
}

TEST_F(PictureProbeTest, GreenBlueAndWhiteFieldsStayInTheModeInUse) {
  // The open mode and the requested mode differ in width, so 320 or 640 tells which one a picture
  // used.
  program.OpenGraphics(kMode320x200);
  program.RequestedMode = kMode640x480;
  const std::pair<void (Svga::*)(), int> fields[] = {
      {&Svga::GreenFieldPicture, 2}, {&Svga::BlueFieldPicture, 1}, {&Svga::WhiteFieldPicture, 15}};
  for (const auto& [picture, colour] : fields) {
    (program.*picture)();
    EXPECT_EQ(Width(), 320);
    EXPECT_EQ(Pixel(300, 190), colour);
  }
  // Comes last because it changes the open mode, and the loop above relies on the 320-wide one.
  program.RedFieldPicture();
  EXPECT_EQ(Width(), 640) << "the red field opens the requested mode";
}

}  // namespace
}  // namespace svga
