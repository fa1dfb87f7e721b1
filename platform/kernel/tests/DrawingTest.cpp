#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "platform/kernel/DefaultPalettes.h"
#include "platform/kernel/tests/KernelFixture.h"
#include "platform/kernel/tests/ReferenceDrawing.h"

namespace kernel::testing {
namespace {

using Drawing = KernelFixture;

// A line has one pixel for each step along its longer axis plus the starting one: 10,10 to 200,57
// spans 190 by 47 and gives 191 pixels, and 7,7 to itself gives 1. The count finds gaps and stray
// pixels that the two end-point checks would miss.
TEST_F(Drawing, LinesSetBothEndPointsInEveryDirection) {
  Open640x480();
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 10, 100, 10}, {100, 20, 10, 20}, {50, 5, 50, 90},
                        {60, 90, 60, 5},   {10, 10, 200, 57}, {200, 57, 10, 10},
                        {5, 300, 40, 100}, {40, 100, 5, 300}, {7, 7, 7, 7}};
  for (const Case& c : cases) {
    kernel.ClearDevice();
    kernel.Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(kernel.GetPixel(c.x1, c.y1), 15) << c.x1 << "," << c.y1;
    EXPECT_EQ(kernel.GetPixel(c.x2, c.y2), 15) << c.x2 << "," << c.y2;
    const int major = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(CountColour(15), major + 1) << "one pixel per step of the major axis";
  }
}

// Columns at pitches of 1024 bytes and its multiples are written in blocks of rows; every length
// around a block's must set exactly its rows.
TEST_F(Drawing, VerticalLinesSetExactlyTheirRowsAtEveryPitch) {
  for (const int width : {1016, 1024, 2048, 4096}) {
    host.freeFormat = {width, 400};
    Open(Vga256Driver(), 26);
    const std::pair<int, int> spans[] = {{7, 7},   {3, 6},   {3, 18},  {40, 19},
                                         {0, 16},  {9, 41},  {-5, 99}, {350, 900},
                                         {0, 399}, {399, 0}, {-9, -1}, {400, 500}};
    for (const auto& [y1, y2] : spans) {
      kernel.ClearDevice();
      const int x = width / 2 + 1;
      kernel.Line(x, y1, x, y2);
      const int top = std::clamp(std::min(y1, y2), 0, 400);
      const int bottom = std::clamp(std::max(y1, y2), -1, 399);
      int inColumn = 0;
      for (int y = 0; y < 400; ++y) {
        const bool lit = y >= top && y <= bottom;
        EXPECT_EQ(kernel.GetPixel(x, y), lit ? 255 : 0) << width << " " << y1 << ".." << y2;
        inColumn += lit ? 1 : 0;
      }
      EXPECT_EQ(CountColour(255), inColumn) << width << " " << y1 << ".." << y2;
    }
  }
}

// The position is kept unclipped: a relative step of 479 from y 10 ends at 489, ten rows below the
// screen, while the pixels stop at row 479. The LineTo that follows therefore starts off the
// screen and must still end at its own target.
TEST_F(Drawing, LineToAndLineRelMoveThePosition) {
  Open640x480();
  kernel.MoveTo(10, 10);
  kernel.LineRel(0, 479);
  EXPECT_EQ(kernel.State().x, 10);
  EXPECT_EQ(kernel.State().y, 489);
  EXPECT_EQ(kernel.GetPixel(10, 479), 15);
  kernel.LineTo(20, 30);
  EXPECT_EQ(kernel.State().x, 20);
  EXPECT_EQ(kernel.State().y, 30);
}

TEST_F(Drawing, ThickLinesWidenAcrossTheirDirection) {
  Open640x480();
  kernel.SetLineStyle(kSolidLine, 1, kThickWidth);
  kernel.Line(100, 100, 200, 100);
  EXPECT_EQ(kernel.GetPixel(150, 99), 15);
  EXPECT_EQ(kernel.GetPixel(150, 101), 15);
  EXPECT_EQ(kernel.GetPixel(150, 102), 0);
  EXPECT_EQ(kernel.GetPixel(99, 100), 0) << "not lengthened";
  kernel.Line(300, 100, 300, 200);
  EXPECT_EQ(kernel.GetPixel(299, 150), 15);
  EXPECT_EQ(kernel.GetPixel(301, 150), 15);
  EXPECT_EQ(kernel.GetPixel(300, 201), 0);
  kernel.SetLineStyle(kSolidLine, 1, kNormalWidth);
  kernel.Line(400, 100, 500, 100);
  EXPECT_EQ(kernel.GetPixel(450, 101), 0);
}

TEST_F(Drawing, RectangleCornersInAnyOrderDrawTheSameOutline) {
  Open640x480();
  kernel.Rectangle(68, 283, 572, 326);
  const auto reference = kernel.Frame().pixels;
  for (auto [x1, y1, x2, y2] : {std::tuple{68, 326, 572, 283}, std::tuple{572, 326, 68, 283},
                                std::tuple{572, 283, 68, 326}}) {
    kernel.ClearDevice();
    kernel.Rectangle(x1, y1, x2, y2);
    EXPECT_EQ(kernel.Frame().pixels, reference);
  }
  EXPECT_EQ(kernel.GetPixel(68, 283), 15);
  EXPECT_EQ(kernel.GetPixel(572, 326), 15);
  EXPECT_EQ(kernel.GetPixel(69, 284), 0);
}

TEST_F(Drawing, ARectangleIsItsFourSidesDrawnAsLinesWhereverItIsClipped) {
  Open640x480();
  // Inside; a side beyond each edge; both sides beyond; a single column or row; reversed; as
  // high as the rows the columns draw last (32) and one more, and fewer.
  for (auto [x1, y1, x2, y2] :
       {std::tuple{10, 20, 300, 400}, std::tuple{-5, 20, 300, 400}, std::tuple{10, 20, 700, 400},
        std::tuple{-5, -9, 900, 600}, std::tuple{-50, 20, -5, 400}, std::tuple{100, 20, 100, 400},
        std::tuple{10, 50, 300, 50}, std::tuple{639, 479, 0, 0}, std::tuple{INT_MIN, 3, INT_MAX, 5},
        std::tuple{0, 448, 639, 479}, std::tuple{0, 0, 639, 32}, std::tuple{3, 40, 9, 30}}) {
    kernel.ClearDevice();
    kernel.Line(x1, y1, x2, y1);
    kernel.Line(x2, y1, x2, y2);
    kernel.Line(x2, y2, x1, y2);
    kernel.Line(x1, y2, x1, y1);
    const auto lines = kernel.Frame().pixels;
    kernel.ClearDevice();
    kernel.Rectangle(x1, y1, x2, y2);
    EXPECT_EQ(kernel.Frame().pixels, lines) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
}

// Thick lines are not lengthened, so four of them would leave the outer corners open: the top side
// covers rows 379 to 381 from column 40, the left side columns 39 to 41 from row 380, and neither
// holds 39,379. Rectangle has to set that pixel as well, here with its corners given in reverse.
TEST_F(Drawing, AThickRectangleSetsAllFourOuterCorners) {
  Open640x480();
  kernel.SetLineStyle(kSolidLine, 1, kThickWidth);
  kernel.Rectangle(600, 473, 40, 380);
  for (auto [x, y] : {std::pair{39, 379}, std::pair{601, 379}, std::pair{39, 474},
                      std::pair{601, 474}, std::pair{41, 381}, std::pair{599, 472}}) {
    EXPECT_EQ(kernel.GetPixel(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(kernel.GetPixel(42, 382), 0);
  EXPECT_EQ(kernel.GetPixel(38, 378), 0);
}

// Far off the screen and across every edge, in both major directions and both ways along each,
// thin and thick: after each call the frame holds exactly the reference's pixels, so that a
// stray pixel that stays inside the frame (a step past the edge wraps into the next row) shows.
TEST_F(Drawing, ExtremeCoordinatesDrawExactlyThePixelsOnTheScreen) {
  Open640x480();
  ReferenceDrawing reference;
  reference.Open(640, 480, 16);
  const auto check = [&](const char* what, int a, int b, int c, int d) {
    ASSERT_TRUE(kernel.Frame().pixels == reference.Pixels())
        << what << " (" << a << ", " << b << ", " << c << ", " << d << ")";
    kernel.ClearDevice();
    reference.ClearDevice();
  };
  const int extremes[] = {INT_MIN, -32768, -1000, -1,  0,     1,      320,
                          638,     639,    640,   641, 32767, INT_MAX};
  // Points inside near each corner and in the middle, to lines from and to every far point.
  const std::pair<int, int> inside[] = {{2, 3}, {637, 4}, {5, 476}, {636, 478}, {320, 240}};
  for (const int thickness : {kNormalWidth, kThickWidth}) {
    kernel.SetLineStyle(kSolidLine, 0xFFFF, thickness);
    reference.SetLineStyle(thickness);
    for (const int a : extremes) {
      for (const int b : extremes) {
        for (const auto& [x, y] : inside) {
          kernel.Line(a, b, x, y);
          reference.Line(a, b, x, y);
          check("Line", a, b, x, y);
          kernel.Line(x, y, a, b);
          reference.Line(x, y, a, b);
          check("Line", x, y, a, b);
        }
        kernel.Line(a, b, b, a);
        reference.Line(a, b, b, a);
        check("Line", a, b, b, a);
        kernel.Rectangle(a, b, -(a / 2), b / 3);
        reference.Rectangle(a, b, -(a / 2), b / 3);
        check("Rectangle", a, b, -(a / 2), b / 3);
        kernel.MoveTo(a, b);
        kernel.LineRel(b, a);
        reference.MoveTo(a, b);
        reference.LineRel(b, a);
        check("MoveTo, LineRel", a, b, b, a);
        kernel.PutPixel(a, b, 3);
        reference.PutPixel(a, b, 3);
        check("PutPixel", a, b, 3, 0);
        // A fill seeded far off changes nothing; one inside a far rectangle fills its part.
        kernel.Rectangle(a, b, 320, 240);
        reference.Rectangle(a, b, 320, 240);
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{(a / 2) + 160, (b / 2) + 120}}) {
          kernel.FloodFill(x, y, 15);
          reference.FloodFill(x, y, 15);
        }
        check("Rectangle then FloodFill", a, b, 320, 240);
      }
    }
  }
  // A circle far off or huge writes nothing outside the frame (the sanitizer build looks).
  for (const int a : extremes) {
    for (const int b : extremes) kernel.Circle(a, b, b < 0 ? 30000 : b);
  }
}

// Every pixel of a closed thin outline has exactly two 8-neighbours on it.
void ExpectClosedThinOutline(const Kernel& kernel, int cx, int cy, int rx, int ry) {
  // Pixels are collected from the box of the two radii, so nothing else of colour 15 may lie
  // there, and a pixel outside the box goes unnoticed.
  std::set<std::pair<int, int>> outline;
  for (int y = cy - ry; y <= cy + ry; ++y) {
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (kernel.GetPixel(x, y) == 15) outline.insert({x, y});
    }
  }
  // An empty screen would otherwise pass, as the loop below would have nothing to check. The
  // ASSERT leaves this helper but not the calling test.
  ASSERT_FALSE(outline.empty());
  for (auto [x, y] : outline) {
    EXPECT_EQ(kernel.GetPixel(2 * cx - x, y), 15) << "mirror in x of " << x << "," << y;
    EXPECT_EQ(kernel.GetPixel(x, 2 * cy - y), 15) << "mirror in y of " << x << "," << y;
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && outline.count({x + dx, y + dy})) ++neighbours;
      }
    }
    // Small ellipses may close with a three-neighbour pixel at the very ends of an axis.
    EXPECT_GE(neighbours, 2) << x << "," << y << " r " << rx << "x" << ry;
    EXPECT_LE(neighbours, 3) << x << "," << y << " r " << rx << "x" << ry;
  }
}

TEST_F(Drawing, CirclesAreClosedThinAndSymmetricAt640x480) {
  Open640x480();
  for (int r : {3, 5, 10, 17, 40, 99, 228}) {
    kernel.ClearDevice();
    kernel.Circle(319, 239, r);
    EXPECT_EQ(kernel.GetPixel(319 + r, 239), 15);
    EXPECT_EQ(kernel.GetPixel(319, 239 - r), 15) << "aspect 1 at 640 x 480";
    ExpectClosedThinOutline(kernel, 319, 239, r, r);
    // A circle is also symmetric about its diagonals.
    for (int y = 239 - r; y <= 239 + r; ++y) {
      for (int x = 319 - r; x <= 319 + r; ++x) {
        if (kernel.GetPixel(x, y) == 15) {
          // Swapping the two offsets from the centre mirrors a pixel in the diagonal: for radius
          // 3, 322,239 needs its partner at 319,242.
          ASSERT_EQ(kernel.GetPixel(319 + (y - 239), 239 + (x - 319)), 15);
        }
      }
    }
  }
}

// A circle at or across an edge of the 640 x 480 screen is the on-screen part of the same circle
// drawn whole on a larger screen (free format, square pixels: the same radii).
TEST_F(Drawing, ACircleAtOrAcrossAnEdgeIsTheVisiblePartOfTheWholeCircle) {
  Open640x480();
  // A second kernel with its own screen and host, so that both pictures exist at once. The picture
  // size is set before InitGraph, and the check of GetMaxX shows that it was taken.
  host::Screen wideScreen;
  host::testing::FakeHost wideHost;
  wideHost.freeFormat = {1920, 1080};
  Kernel wide{wideScreen, wideHost};
  wide.InstallUserDriver(Vga16Driver().name, [] { return std::int16_t{20}; });
  wide.RegisterBGIdriver(Vga16Driver());
  std::int16_t driverVariable = 0;
  std::int16_t modeVariable = 0;
  wide.InitGraph(driverVariable, modeVariable, "");
  ASSERT_EQ(wide.GetMaxX(), 1919);
  // With these margins the circles are whole on the wide screen: centre -50,-60 with radius 100
  // reaches column 450 and row 140 there.
  constexpr int kLeft = 600;  // where the 640 x 480 screen lies on the wide one
  constexpr int kTop = 300;
  constexpr int r = 100;
  // With radius 100 a centre at x 100 touches column 0, and one at 99 reaches column -1. The
  // centre -50,-60 is about 78 pixels from the screen's corner, less than the radius, so an arc of
  // it remains visible.
  struct Case {
    int cx, cy, thickness;
  };
  // Touching each edge, then one pixel across it; thick; off a corner.
  const Case cases[] = {{r, 240, kNormalWidth},       {r - 1, 240, kNormalWidth},
                        {639 - r, 240, kNormalWidth}, {640 - r, 240, kNormalWidth},
                        {320, r, kNormalWidth},       {320, r - 1, kNormalWidth},
                        {320, 479 - r, kNormalWidth}, {320, 480 - r, kNormalWidth},
                        {r, 240, kThickWidth},        {-50, -60, kNormalWidth}};
  for (const Case& c : cases) {
    kernel.ClearDevice();
    wide.ClearDevice();
    for (Kernel* k : {&kernel, &wide}) k->SetLineStyle(kSolidLine, 0xFFFF, c.thickness);
    kernel.Circle(c.cx, c.cy, r);
    wide.Circle(kLeft + c.cx, kTop + c.cy, r);
    int differingRows = 0;
    for (int y = 0; y < 480; ++y) {
      // Column 0 of row y lies at index (300 + y) * 1920 + 600 of the wide frame, 576600 for row
      // 0. Counting differing rows gives one message per case instead of up to 480.
      const auto row = kernel.Frame().pixels.begin() + y * 640;
      const auto wideRow = wide.Frame().pixels.begin() + (kTop + y) * 1920 + kLeft;
      differingRows += std::equal(row, row + 640, wideRow) ? 0 : 1;
    }
    EXPECT_EQ(differingRows, 0) << c.cx << "," << c.cy << " thickness " << c.thickness;
    EXPECT_GT(CountColour(15), 0);
  }
}

// On a 4:3 picture the pixels of 320 x 200 are taller than wide: (4/3) / (320/200) = 0.8333. The
// factor shortens the vertical radius and leaves the horizontal one.
TEST_F(Drawing, CirclesFollowTheAspectFactorAt320x200) {
  Open(Oak16Driver(), 1);
  EXPECT_NEAR(kernel.AspectFactor(), 0.8333, 1e-4);
  kernel.Circle(159, 99, 60);  // y radius 60 * 5/6 = 50
  EXPECT_EQ(kernel.GetPixel(219, 99), 15);
  EXPECT_EQ(kernel.GetPixel(159, 49), 15);
  EXPECT_EQ(kernel.GetPixel(159, 149), 15);
  EXPECT_EQ(kernel.GetPixel(159, 48), 0);
  ExpectClosedThinOutline(kernel, 159, 99, 60, 50);
}

// The radius is a third of the shorter side, so the circle also fits the upright format: 640 x
// 1024 gives 213 around 320,512, columns 107 to 533.
TEST_F(Drawing, CirclesAreRoundOnTheSquarePixelsOfTheFreeFormat) {
  for (const host::PictureSize size : {host::PictureSize{1920, 1080}, {3840, 2160}, {640, 1024}}) {
    host.freeFormat = size;
    Open(Vga16Driver(), 20);
    EXPECT_EQ(kernel.AspectFactor(), 1.0);
    const int cx = size.width / 2;
    const int cy = size.height / 2;
    const int r = std::min(size.width, size.height) / 3;
    kernel.Circle(cx, cy, r);
    EXPECT_EQ(kernel.GetPixel(cx + r, cy), 15);
    EXPECT_EQ(kernel.GetPixel(cx, cy - r), 15);
    EXPECT_EQ(kernel.GetPixel(cx, cy + r), 15);
    EXPECT_EQ(kernel.GetPixel(cx, cy - r - 1), 0);
    ExpectClosedThinOutline(kernel, cx, cy, r, r);
  }
}

TEST_F(Drawing, SetRGBPaletteRecoloursDrawnPixelsAtOnce) {
  Open640x480();
  kernel.PutPixel(5, 5, 4);
  kernel.SetRGBPalette(4, 30, 5, 55);
  // The frame holds colour numbers: the pixel remains 4 while the palette entry behind it changes.
  EXPECT_EQ(kernel.GetPixel(5, 5), 4);
  EXPECT_EQ(kernel.Frame().palette[4], (host::Rgb6{30, 5, 55}));
  kernel.SetRGBPalette(99, 1, 1, 1);  // no such colour in 16 colours: ignored
  EXPECT_EQ(kernel.Frame().palette[99], (host::Rgb6{}));
}

TEST(DefaultPalettes, HoldTheStandardValues) {
  const auto& p16 = DefaultPalette16();
  EXPECT_EQ(p16[6], (host::Rgb6{42, 21, 0}));
  EXPECT_EQ(p16[9], (host::Rgb6{21, 21, 63}));
  const auto& p = DefaultPalette256();
  const std::pair<int, host::Rgb6> samples[] = {
      {14, {63, 63, 21}}, {16, {0, 0, 0}},   {23, {24, 24, 24}}, {31, {63, 63, 63}},
      {32, {0, 0, 63}},   {33, {16, 0, 63}}, {36, {63, 0, 63}},  {40, {63, 0, 0}},
      {44, {63, 63, 0}},  {48, {0, 63, 0}},  {52, {0, 63, 63}},  {55, {0, 16, 63}},
      {56, {31, 31, 63}}, {104, {0, 0, 28}}, {176, {0, 0, 16}},  {247, {11, 12, 16}},
      {248, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  for (const auto& [index, rgb] : samples)
    EXPECT_EQ(p[static_cast<std::size_t>(index)], rgb) << index;
}

}  // namespace
}  // namespace kernel::testing

namespace kernel::testing {
namespace {

// VerticalLineGroups against the MoveTo and LineRel of every column on a second kernel: the
// same pixels and the same position, over whatever the frame held before.
class LineGroups : public KernelFixture {
 protected:
  void SetUp() override {
    Open640x480();
    OpenOn(loopKernel, Oak16Driver(), 4);
  }
  // Members are constructed in the order of declaration, so the screen and the host must stand
  // before the kernel built from them.
  host::Screen loopScreen;
  host::testing::FakeHost loopHost;
  Kernel loopKernel{loopScreen, loopHost};
};

TEST_F(LineGroups, DrawTheSamePixelsAndEndAtTheSamePositionAsColumnByColumn) {
  struct Case {
    int firstX, lit, period, groups, y, dy, thickness;
  };
  // The cases after the thick one blend rows of 11, 18 and 33 pixels (byte by byte, one
  // 16-pixel block and its overlap, one 32-pixel block and its overlap), groups wider than 16
  // across the left edge and a period longer than the row left on the screen. The last three
  // are lines far apart, set pixel by pixel: a grid, and groups across the left and the right edge.
  const Case cases[] = {
      {1, 5, 10, 21, 0, 479, kNormalWidth},
      {511, 1, 2, 65, 0, 479, kNormalWidth},
      {-30, 3, 7, 200, 400, 200, kNormalWidth},
      {600, 4, 9, 30, -50, 90, kNormalWidth},
      {20, 9, 4, 12, 300, -120, kNormalWidth},
      {5, 2, 6, 10, 100, 0, kNormalWidth},
      {-900, 2, 3, 5, 10, 10, kNormalWidth},
      {700, 1, 1, 5, 10, 10, kNormalWidth},
      {10, 3, 8, 6, 50, 60, kThickWidth},
      {100, 2, 3, 4, 10, 20, kNormalWidth},
      {200, 3, 5, 4, 30, -20, kNormalWidth},
      {300, 5, 7, 5, 5, 40, kNormalWidth},
      {-10, 24, 50, 13, 60, 30, kNormalWidth},
      {600, 20, 100, 3, 0, 50, kNormalWidth},
      {639, 1, 36, 1, 479, 0, kNormalWidth},
      {3, 0, 8, 6, 50, 60, kNormalWidth},
      {3, 2, 8, 0, 50, 60, kNormalWidth},
      {32, 1, 36, 17, 1, 478, kNormalWidth},
      {-46, 2, 45, 20, 470, -500, kNormalWidth},
      {39, 2, 40, 16, 200, 400, kNormalWidth},
      // Groups leftwards, on one place, overlapping; thick across an edge and of no height.
      {300, 3, -7, 10, 20, 100, kNormalWidth},
      {300, 3, 0, 5, 20, 100, kThickWidth},
      {100, 4, 3, 8, 10, 30, kThickWidth},
      {-1, 1, 641, 2, 0, 479, kThickWidth},
      {100, 2, 5, 8, 240, 0, kThickWidth},
      {200, 3, 9, 6, 479, 0, kThickWidth},
  };
  for (Kernel* k : {&kernel, &loopKernel}) {
    k->SetColor(4);
    for (int y = 0; y < 480; y += 3) k->Line(0, y, 639, y);  // something to keep in the gaps
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.firstX << " " << c.lit << " " << c.period << " "
                                      << c.groups << " " << c.y << " " << c.dy);
    for (Kernel* k : {&kernel, &loopKernel}) {
      k->SetColor(c.firstX & 15);
      k->SetLineStyle(kSolidLine, 0xFFFF, c.thickness);
      k->MoveTo(-5, -5);
    }
    kernel.VerticalLineGroups(c.firstX, c.lit, c.period, c.groups, c.y, c.dy);
    for (int g = 0; g < c.groups; ++g) {
      for (int j = 0; j < c.lit; ++j) {
        loopKernel.MoveTo(c.firstX + c.period * g + j, c.y);
        loopKernel.LineRel(0, c.dy);
      }
    }
    EXPECT_EQ(kernel.Frame().pixels, loopKernel.Frame().pixels);
    EXPECT_EQ(kernel.State().x, loopKernel.State().x);
    EXPECT_EQ(kernel.State().y, loopKernel.State().y);
  }
}

// Columns are counted without overflow, and the work is bounded by the screen however many
// columns the call names.
TEST_F(LineGroups, ColumnsBeyondTheIntRangeAreOffTheScreenAndTheWorkIsTheScreens) {
  struct Case {
    int firstX, lit, period, groups, thickness;
    int litColumns;  // of the 640 on the screen
  };
  const Case cases[] = {
      {100, 1, INT_MAX, 3, kNormalWidth, 1},
      {100, 1, INT_MAX, 3, kThickWidth, 3},
      {0, 1, 2, INT_MAX, kNormalWidth, 320},
      {0, 1, 2, INT_MAX, kThickWidth, 640},
      {INT_MIN, INT_MAX, 1, INT_MAX, kNormalWidth, 640},
      {INT_MAX, 5, INT_MIN, INT_MAX, kNormalWidth, 4},
  };
  for (const Case& c : cases) {
    kernel.ClearDevice();
    kernel.SetLineStyle(kSolidLine, 0xFFFF, c.thickness);
    kernel.VerticalLineGroups(c.firstX, c.lit, c.period, c.groups, 0, 479);
    EXPECT_EQ(CountColour(15), 480 * c.litColumns)
        << c.firstX << " " << c.period << " " << c.groups;
    const long long lastX = static_cast<long long>(c.firstX) +
                            static_cast<long long>(c.period) * (c.groups - 1) + c.lit - 1;
    EXPECT_EQ(kernel.State().x, std::clamp<long long>(lastX, INT_MIN, INT_MAX));
    EXPECT_EQ(kernel.State().y, 479);
  }
  EXPECT_EQ(kernel.GetPixel(98, 10), 0) << "100 + 2 * INT_MAX wrapped to 98 in int";
}

}  // namespace
}  // namespace kernel::testing
