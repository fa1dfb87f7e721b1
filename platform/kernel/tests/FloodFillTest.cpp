/*
 * Checks that FloodFill and RectangleAndFill leave exactly the expected pixels, mostly by
 * comparing whole frames. A plain breadth-first fill computes the expected frame from the one on
 * the screen, so it has to run just before the call under test. Elsewhere a second kernel gets the
 * same drawing as separate calls, or with its knowledge of the frame spoilt, and the two frames
 * must agree. Several tests concern what a kernel remembers from one call to the next, so the
 * order of the calls in a case is part of what is tested.
 */
#include <deque>
#include <random>
#include <vector>

#include "platform/kernel/tests/KernelFixture.h"

namespace kernel::testing {
namespace {

using Fill = KernelFixture;

// Reference: breadth-first fill of the 4-connected area not of the border colour.
std::vector<std::uint8_t> ReferenceFill(const host::FrameBuffer& frame, int sx, int sy,
                                        std::uint8_t border, std::uint8_t fill) {
  // Walls are judged by the frame as it was and the fill goes into this copy, so a fill in the
  // border colour cannot be mistaken for a wall. A seed on the border or off the screen returns
  // the copy unchanged.
  std::vector<std::uint8_t> out = frame.pixels;
  if (sx < 0 || sy < 0 || sx >= frame.width || sy >= frame.height || frame.At(sx, sy) == border)
    return out;
  std::vector<bool> seen(out.size());
  std::deque<std::pair<int, int>> queue{{sx, sy}};
  // Pixels are marked when they enter the queue, not when they leave it. Up to four neighbours
  // offer the same pixel, and this way it is queued once.
  seen[static_cast<std::size_t>(sy * frame.width + sx)] = true;
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop_front();
    out[static_cast<std::size_t>(y * frame.width + x)] = fill;
    // Diagonal neighbours are left out, so a wall whose pixels touch only at their corners is
    // closed.
    const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (auto [nx, ny] : next) {
      if (nx < 0 || ny < 0 || nx >= frame.width || ny >= frame.height) continue;
      const auto i = static_cast<std::size_t>(ny * frame.width + nx);
      if (seen[i] || frame.pixels[i] == border) continue;
      seen[i] = true;
      queue.push_back({nx, ny});
    }
  }
  return out;
}

TEST_F(Fill, SeedOnTheBorderOrOffTheScreenChangesNothing) {
  Open640x480();
  kernel.Rectangle(10, 10, 100, 100);
  const auto before = kernel.Frame().pixels;
  kernel.SetFillStyle(kSolidFill, 4);
  kernel.FloodFill(10, 50, 15);   // on the border
  kernel.FloodFill(660, 50, 15);  // right of the screen
  kernel.FloodFill(50, 516, 15);  // below it
  kernel.FloodFill(-1, -1, 15);
  EXPECT_EQ(kernel.Frame().pixels, before);
}

// Colours other than the border must not stop the fill, and neither may its own: the diagonal in 4
// looks filled already and the one in 2 is simply painted over. The inside runs from 11 to 99 on
// both axes; the outline at 10 and the pixel at 9 keep their colours.
TEST_F(Fill, FillTakesEveryColourInsideIncludingItsOwn) {
  Open640x480();
  kernel.Rectangle(10, 10, 100, 100);
  kernel.SetColor(4);
  kernel.Line(20, 20, 90, 90);  // already of the fill colour
  kernel.SetColor(2);
  kernel.Line(20, 90, 90, 20);
  kernel.SetFillStyle(kSolidFill, 4);
  kernel.FloodFill(50, 30, 15);
  for (int y = 11; y < 100; ++y) {
    for (int x = 11; x < 100; ++x) ASSERT_EQ(kernel.GetPixel(x, y), 4) << x << "," << y;
  }
  EXPECT_EQ(kernel.GetPixel(9, 50), 0);
  EXPECT_EQ(kernel.GetPixel(10, 50), 15);
}

TEST_F(Fill, BorderLineSplitsTheAreaAndTheScreenEdgeBoundsIt) {
  Open640x480();
  kernel.Line(0, 240, 639, 240);  // divides the screen into two halves
  kernel.SetFillStyle(kSolidFill, 9);
  kernel.FloodFill(5, 5, 15);
  EXPECT_EQ(kernel.GetPixel(0, 0), 9);
  EXPECT_EQ(kernel.GetPixel(639, 239), 9);
  EXPECT_EQ(kernel.GetPixel(320, 241), 0);
  // Rows 0 to 239 are filled up to the left and right edges of the screen; the border line itself
  // takes row 240.
  EXPECT_EQ(CountColour(9), 640 * 240);
}

// The wall consists of the pixels x, 100 - x, which meet at their corners, so the fill from 1,1
// stays in the upper left triangle and 101,101 remains background. The second fill finds the
// triangle in colour 5, which is not the border, and the empty pattern sets it to 0 although 5 is
// passed as its colour.
TEST_F(Fill, DiagonalGapsDoNotLeakAndEmptyFillUsesTheBackground) {
  Open640x480();
  kernel.Line(0, 100, 100, 0);  // a diagonal is closed for a 4-connected fill
  kernel.SetFillStyle(kSolidFill, 5);
  kernel.FloodFill(1, 1, 15);
  EXPECT_EQ(kernel.GetPixel(101, 101), 0);
  EXPECT_EQ(kernel.GetPixel(1, 1), 5);
  kernel.SetFillStyle(kEmptyFill, 5);
  kernel.FloodFill(1, 1, 15);
  EXPECT_EQ(kernel.GetPixel(1, 1), 0);
}

// Random walls give many spans, so the span stack overflows and the sweep takes over.
TEST_F(Fill, MatchesAReferenceFillOnClutteredScreens) {
  Open(Oak16Driver(), 7);  // 1280 x 1024
  // A fixed seed gives the same pictures on each run of a build, so a failing round can be
  // repeated. The three rounds go on with the same generator and therefore differ from each other.
  std::mt19937 random(7);
  for (int round = 0; round < 3; ++round) {
    kernel.ClearDevice();
    for (int i = 0; i < 4000; ++i) {
      // About one line in four is a wall. The others take colours 0 to 14, never 15, so they add
      // clutter that the fill has to cross, including lines already in its own colour 12.
      kernel.SetColor(static_cast<int>(random() % 4) == 0 ? 15 : static_cast<int>(random() % 15));
      const int x = static_cast<int>(random() % 1280);
      const int y = static_cast<int>(random() % 1024);
      // The generator's values are unsigned; they are cast to int before 100 is taken away, so a
      // remainder of 30 gives an offset of -70 instead of wrapping to a huge number.
      kernel.Line(x, y, x + static_cast<int>(random() % 200) - 100,
                  y + static_cast<int>(random() % 200) - 100);
    }
    for (int y = 1; y < 1024; y += 2) {  // a comb of short walls: thousands of runs per row pair
      for (int x = 3 + (y / 2 % 2); x < 1280; x += 4) kernel.PutPixel(x, y, 15);
    }
    // The reference needs the frame as it stands before the fill. Should the seed lie on a wall,
    // both sides leave the picture as it is and the comparison still holds.
    const auto expected = ReferenceFill(kernel.Frame(), 640, 512, 15, 12);
    kernel.SetFillStyle(kSolidFill, 12);
    kernel.FloodFill(640, 512, 15);
    ASSERT_EQ(kernel.Frame().pixels, expected) << "round " << round;
  }
}

TEST_F(Fill, ManyFillsInARowStayExact) {
  Open640x480();
  // Fifteen lines each way cut the screen into 16 by 16 cells, with walls at x 40 to 600 and y 30
  // to 450. The outer cells have no wall at the screen's edge and are bounded by the edge itself.
  for (int k = 1; k < 16; ++k) kernel.Line(k * 40, 0, k * 40, 479);
  for (int k = 1; k < 16; ++k) kernel.Line(0, k * 30, 639, k * 30);
  for (int round = 0; round < 200; ++round) {
    for (int cell = 0; cell < 256; ++cell) {
      // The remainder by 15 keeps the colour within 0 to 14. In the border colour 15 a filled cell
      // would count as wall, and the fills of later rounds could not change it again.
      kernel.SetFillStyle(kSolidFill, (cell + round) % 15);
      kernel.FloodFill((cell % 16) * 40 + 20, (cell / 16) * 30 + 15, 15);
    }
  }
  // The last round is 199, so cell 0 ends in 199 % 15 = 4 and cell 255 in 454 % 15 = 4. The wall
  // at x 40 must have survived all rounds.
  EXPECT_EQ(kernel.GetPixel(20, 15), (0 + 199) % 15);
  EXPECT_EQ(kernel.GetPixel(620, 465), (255 + 199) % 15);
  EXPECT_EQ(kernel.GetPixel(40, 15), 15);
}

// Most fills are the inside of a rectangle, which the fill takes row by row before it looks at
// anything else; whatever breaks the rectangle must give the reference's pixels all the same.
TEST_F(Fill, TheInsideOfARectangleAndWhatBreaksItMatchTheReference) {
  // The drawing step is a plain function pointer, to which the lambdas below convert because they
  // capture nothing. Many cases fill in 15, the border colour: what has been filled then looks
  // like wall, so a fill cannot tell from the colour alone where it has already been.
  struct Case {
    const char* what;
    void (*draw)(Kernel&);  // after a white rectangle 100,100 .. 300,300
    int x, y;
    int border;
    int pattern;
    int fillColour;
  };
  const Case cases[] = {
      {"the inside", [](Kernel&) {}, 150, 110, 15, kSolidFill, 4},
      {"the inside in the border colour", [](Kernel&) {}, 150, 110, 15, kSolidFill, 15},
      {"a seed on the border", [](Kernel&) {}, 100, 110, 15, kSolidFill, 4},
      {"another pattern, drawn solid", [](Kernel&) {}, 299, 299, 15, 5, 4},
      {"the empty pattern", [](Kernel& k) { k.PutPixel(200, 200, 3); }, 150, 110, 15, kEmptyFill,
       4},
      {"a border pixel inside", [](Kernel& k) { k.PutPixel(200, 250, 15); }, 150, 110, 15,
       kSolidFill, 4},
      {"a border pixel inside, filled in the border colour",
       [](Kernel& k) { k.PutPixel(200, 250, 15); }, 150, 110, 15, kSolidFill, 15},
      {"a border pixel in the seed's row", [](Kernel& k) { k.PutPixel(200, 110, 15); }, 150, 110,
       15, kSolidFill, 15},
      {"a wall with two gaps over two rooms, in the border colour",
       [](Kernel& k) {
         // The gaps in row 200 are at x 150 and 250, and column 200 separates the two rooms below.
         // Each room can be entered through its own gap alone, so the fill has to come down from
         // the upper part twice.
         k.Line(101, 200, 149, 200), k.Line(151, 200, 249, 200), k.Line(251, 200, 299, 200);
         k.Line(200, 201, 200, 299);
       },
       150, 110, 15, kSolidFill, 15},
      {"a wall across, below the seed", [](Kernel& k) { k.Line(101, 200, 299, 200); }, 150, 110, 15,
       kSolidFill, 15},
      {"a wall across, above the seed", [](Kernel& k) { k.Line(101, 200, 299, 200); }, 150, 290, 15,
       kSolidFill, 15},
      {"a gap in a side", [](Kernel& k) { k.PutPixel(300, 250, 0); }, 150, 110, 15, kSolidFill, 4},
      {"a gap in a side, filled in the border colour", [](Kernel& k) { k.PutPixel(100, 105, 0); },
       150, 290, 15, kSolidFill, 15},
      {"the bottom side missing", [](Kernel& k) { k.SetColor(0), k.Line(101, 300, 299, 300); }, 150,
       110, 15, kSolidFill, 15},
      {"a notch in the bottom side", [](Kernel& k) { k.SetColor(0), k.Line(150, 300, 160, 300); },
       150, 110, 15, kSolidFill, 4},
      {"a rectangle in another colour than the border",
       [](Kernel& k) { k.SetColor(9), k.Rectangle(120, 120, 200, 200); }, 150, 150, 15, kSolidFill,
       15},
      {"a one-pixel-wide inside", [](Kernel& k) { k.Rectangle(10, 10, 12, 90); }, 11, 50, 15,
       kSolidFill, 15},
      {"a rectangle off the top left corner", [](Kernel& k) { k.Rectangle(-10, -10, 50, 60); }, 0,
       0, 15, kSolidFill, 15},
      {"a rectangle off the bottom right corner",
       [](Kernel& k) { k.Rectangle(600, 400, 700, 500); }, 639, 479, 15, kSolidFill, 4},
      {"a rectangle across the screen", [](Kernel& k) { k.Rectangle(-1, 400, 640, 500); }, 320, 479,
       15, kSolidFill, 15},
      {"a thick rectangle",
       [](Kernel& k) {
         k.SetLineStyle(kSolidLine, 0xFFFF, kThickWidth), k.Rectangle(20, 20, 80, 80);
       },
       50, 50, 15, kSolidFill, 15},
      {"the whole screen but the rectangle", [](Kernel&) {}, 5, 5, 15, kSolidFill, 15},
  };
  for (const Case& c : cases) {
    Open640x480();
    kernel.SetColor(15);
    kernel.Rectangle(100, 100, 300, 300);
    c.draw(kernel);
    const auto colour = static_cast<std::uint8_t>(c.pattern == kEmptyFill ? 0 : c.fillColour);
    // The expected frame is taken after the case has drawn its change and before the fill. The
    // empty pattern paints 0 whatever colour is set, which the line above allows for.
    const auto expected =
        ReferenceFill(kernel.Frame(), c.x, c.y, static_cast<std::uint8_t>(c.border), colour);
    kernel.SetFillStyle(c.pattern, c.fillColour);
    kernel.FloodFill(c.x, c.y, c.border);
    EXPECT_EQ(kernel.Frame().pixels, expected) << c.what;
    kernel.CloseGraph();
  }
}

// A fill seeded inside the area the last fill took is passed only while that is sure to change
// nothing: each case changes one thing between the two fills and the second must still fill.
TEST_F(Fill, ARepeatedFillIsPassedOnlyWhileItWouldChangeNothing) {
  // The middle step runs after a first fill in 12 from 150,150, and fillColour belongs to the
  // second fill. A line or a pixel in 9 does not bound anything, but it has to be painted over
  // again; clearing the screen removes the rectangle, so the second fill then spreads over the
  // whole screen.
  struct Case {
    const char* what;
    void (*between)(Kernel&);
    int fillColour;
  };
  const Case cases[] = {
      {"nothing drawn between", [](Kernel&) {}, 12},
      {"a line across the area", [](Kernel& k) { k.SetColor(9), k.Line(0, 150, 639, 150); }, 12},
      {"a pixel inside", [](Kernel& k) { k.PutPixel(150, 120, 9); }, 12},
      {"text inside", [](Kernel& k) { k.SetColor(9), k.OutTextXY(120, 100, "AB"); }, 12},
      {"the screen cleared", [](Kernel& k) { k.ClearDevice(); }, 12},
      {"another fill colour", [](Kernel&) {}, 11},
      {"a fill elsewhere", [](Kernel& k) { k.FloodFill(400, 300, 15); }, 12},
      {"a fill elsewhere in another colour",
       [](Kernel& k) { k.SetFillStyle(kSolidFill, 5), k.FloodFill(400, 300, 15); }, 12},
  };
  for (const Case& c : cases) {
    Open640x480();
    kernel.SetColor(15);
    kernel.Rectangle(100, 80, 300, 200);
    kernel.SetFillStyle(kSolidFill, 12);
    kernel.FloodFill(150, 150, 15);
    c.between(kernel);
    // The second seed, 250,90, lies in the same rectangle as the first but at another place. The
    // reference reads the frame after the middle step, so it includes whatever that step changed.
    const auto expected =
        ReferenceFill(kernel.Frame(), 250, 90, 15, static_cast<std::uint8_t>(c.fillColour));
    // The fill style is set again because the middle step may have changed it, as the fill
    // elsewhere in colour 5 does.
    kernel.SetFillStyle(kSolidFill, c.fillColour);
    kernel.FloodFill(250, 90, 15);
    EXPECT_EQ(kernel.Frame().pixels, expected) << c.what;
    kernel.CloseGraph();
  }
}

// A grey field with a white grid: the ground is not known, and of the colours only grey and
// white are on the screen. Then the drawing colour is 12 and the fill colour 4 again.
void GreyFieldWithWhiteGrid(Kernel& k) {
  // Outline and fill share colour 7, and the corners are those of the screen, so the whole frame
  // becomes grey before the grid is drawn over it.
  k.SetColor(7);
  k.SetFillStyle(kSolidFill, 7);
  k.RectangleAndFill(0, 0, 639, 479, 1, 1, 7);
  k.SetColor(15);
  // The grid lines stand at 20, 60, 100 and so on. The rectangle 100,100 .. 300,300 of the cases
  // has its sides on grid lines and further ones inside, so its inside holds two colours, neither
  // of them the border colour 12.
  for (int x = 20; x < 640; x += 40) k.Line(x, 0, x, 479);
  for (int y = 20; y < 480; y += 40) k.Line(0, y, 639, y);
  k.SetColor(12);
  k.SetFillStyle(kSolidFill, 4);
}

// RectangleAndFill writes outline and inside in one pass where it can: whatever the state and
// the screen hold, it must leave the pixels of Rectangle then FloodFill.
TEST_F(Fill, ARectangleAndItsFillInOnePassAreTheTwoCalls) {
  struct Case {
    const char* what;
    void (*before)(Kernel&);  // on a screen with a grey rectangle 200,150 .. 400,350
    int x1, y1, x2, y2;
    int seedX, seedY;
    int border;  // the drawing colour is 12 unless `before` sets another
    int pattern;
    int fillColour;
  };
  const auto none = [](Kernel&) {};
  const Case cases[] = {
      {"inside, in the border colour", none, 100, 100, 300, 300, 150, 110, 12, kSolidFill, 12},
      {"inside, in another colour", none, 100, 100, 300, 300, 150, 110, 12, kSolidFill, 4},
      {"on a blank screen", [](Kernel& k) { k.ClearDevice(); }, 0, 0, 639, 479, 150, 110, 12,
       kSolidFill, 4},
      {"on a blank screen, in colour 0", [](Kernel& k) { k.ClearDevice(), k.SetColor(0); }, 100,
       100, 300, 300, 150, 110, 0, kSolidFill, 4},
      {"corners given the other way round", none, 300, 300, 100, 100, 150, 290, 12, kSolidFill, 12},
      {"the empty pattern", none, 100, 100, 300, 300, 150, 110, 12, kEmptyFill, 4},
      {"another pattern, drawn solid", none, 100, 100, 300, 300, 299, 299, 12, 5, 4},
      {"the whole screen", none, 0, 0, 639, 479, 1, 1, 12, kSolidFill, 12},
      {"the border colour inside below the seed",
       [](Kernel& k) { k.SetColor(12), k.PutPixel(250, 250, 12); }, 100, 100, 300, 300, 150, 110,
       12, kSolidFill, 12},
      {"the border colour inside above the seed",
       [](Kernel& k) { k.SetColor(12), k.PutPixel(250, 120, 12); }, 100, 100, 300, 300, 150, 290,
       12, kSolidFill, 4},
      {"the border colour in the seed's row",
       [](Kernel& k) { k.SetColor(12), k.PutPixel(250, 110, 12); }, 100, 100, 300, 300, 150, 110,
       12, kSolidFill, 12},
      {"a wall with two gaps over two rooms",
       [](Kernel& k) {
         k.SetColor(12), k.Line(101, 200, 149, 200), k.Line(151, 200, 249, 200);
         k.Line(251, 200, 299, 200), k.Line(200, 201, 200, 299);
       },
       100, 100, 300, 300, 150, 110, 12, kSolidFill, 12},
      {"a wall across above the seed", [](Kernel& k) { k.SetColor(12), k.Line(0, 200, 639, 200); },
       100, 100, 300, 300, 150, 290, 12, kSolidFill, 4},
      {"a fill colour kept from a series",
       [](Kernel& k) { k.SetFillStyle(kSolidFill, 4), k.FloodFill(500, 400, 7); }, 100, 100, 300,
       300, 150, 110, 12, kSolidFill, 4},
      {"the seed on the outline", none, 100, 100, 300, 300, 100, 110, 12, kSolidFill, 4},
      {"the seed outside", none, 100, 100, 300, 300, 50, 50, 12, kSolidFill, 4},
      {"a border other than the outline", none, 100, 100, 300, 300, 150, 110, 7, kSolidFill, 4},
      {"a thick outline", [](Kernel& k) { k.SetLineStyle(kSolidLine, 0xFFFF, kThickWidth); }, 100,
       100, 300, 300, 150, 110, 12, kSolidFill, 12},
      {"off the left of the screen", none, -10, 100, 300, 300, 150, 110, 12, kSolidFill, 12},
      {"off the bottom of the screen", none, 100, 100, 300, 500, 150, 110, 12, kSolidFill, 4},
      {"two columns, no inside", none, 100, 100, 101, 300, 101, 110, 12, kSolidFill, 4},
      {"one pixel inside", none, 100, 100, 102, 102, 101, 101, 12, kSolidFill, 4},
      // The border colour drawn nowhere inside: the inside is written without reading it.
      {"on a grid", [](Kernel& k) { GreyFieldWithWhiteGrid(k); }, 100, 100, 300, 300, 150, 110,
       12, kSolidFill, 4},
      {"on a grid, the border colour drawn beside",
       [](Kernel& k) { GreyFieldWithWhiteGrid(k), k.Line(310, 0, 310, 479); }, 100, 100, 300, 300,
       150, 110, 12, kSolidFill, 4},
      {"on a grid, the border colour drawn before the screen was cleared",
       [](Kernel& k) { k.Line(0, 200, 639, 200), k.ClearDevice(), GreyFieldWithWhiteGrid(k); }, 100,
       100, 300, 300, 150, 110, 12, kSolidFill, 4},
      {"on a grid, a line in the border colour inside",
       [](Kernel& k) { GreyFieldWithWhiteGrid(k), k.Line(101, 200, 299, 200); }, 100, 100, 300,
       300, 150, 110, 12, kSolidFill, 4},
      {"on a grid, a pixel in the border colour inside",
       [](Kernel& k) {
         // The drawing colour is 7 while the pixel is set, so 12 comes in through PutPixel's own
         // argument. The pixel lies directly below the seed 150,110. Afterwards the drawing colour
         // must be 12 again for the outline.
         GreyFieldWithWhiteGrid(k), k.SetColor(7), k.PutPixel(150, 111, 12), k.SetColor(12);
       }, 100, 100, 300, 300,
       150, 110, 12, kSolidFill, 4},
      {"on a grid, text in the border colour inside",
       [](Kernel& k) { GreyFieldWithWhiteGrid(k), k.OutTextXY(140, 140, "OO"); }, 100, 100, 300,
       300, 110, 110, 12, kSolidFill, 4},
      {"on a grid, a circle in the border colour inside",
       [](Kernel& k) { GreyFieldWithWhiteGrid(k), k.Circle(200, 200, 30); }, 100, 100, 300, 300,
       110, 110, 12, kSolidFill, 4},
      {"on a grid, a thick rectangle in the border colour inside",
       [](Kernel& k) {
         // The width goes back to normal after the inner rectangle, so that the outline under test
         // is drawn thin.
         GreyFieldWithWhiteGrid(k), k.SetLineStyle(kSolidLine, 0xFFFF, kThickWidth);
         k.Rectangle(180, 180, 220, 220), k.SetLineStyle(kSolidLine, 0xFFFF, kNormalWidth);
       },
       100, 100, 300, 300, 110, 110, 12, kSolidFill, 4},
      {"on a grid, a thin rectangle in the border colour inside",
       [](Kernel& k) { GreyFieldWithWhiteGrid(k), k.Rectangle(180, 180, 220, 220); }, 100, 100, 300,
       300, 110, 110, 12, kSolidFill, 4},
      {"on a grid, a fill in the border colour inside",
       [](Kernel& k) {
         // The fill with border 15 takes the grid cell between the lines at 100 and 140. The seed
         // of the case, 110,110, lies in that cell and so stands on the border colour 12: the
         // outline is to be drawn and nothing filled.
         GreyFieldWithWhiteGrid(k), k.SetFillStyle(kSolidFill, 12), k.FloodFill(130, 130, 15);
         k.SetFillStyle(kSolidFill, 4);
       },
       100, 100, 300, 300, 110, 110, 12, kSolidFill, 4},
      {"on a grid, a field in the border colour inside",
       [](Kernel& k) {
         GreyFieldWithWhiteGrid(k), k.SetFillStyle(kSolidFill, 12);
         k.RectangleAndFill(180, 180, 220, 220, 200, 200, 12), k.SetFillStyle(kSolidFill, 4);
       },
       100, 100, 300, 300, 110, 110, 12, kSolidFill, 4},
  };
  // The second kernel has its own screen and host and draws the same picture in two separate
  // calls; its frame is the expected one.
  host::Screen twoCallScreen;
  host::testing::FakeHost twoCallHost;
  Kernel twoCalls{twoCallScreen, twoCallHost};
  for (const Case& c : cases) {
    for (Kernel* k : {&kernel, &twoCalls}) {
      OpenOn(*k, Oak16Driver(), 4);
      k->SetColor(7);
      k->Rectangle(200, 150, 400, 350);
      k->SetColor(12);
      k->SetFillStyle(c.pattern, c.fillColour);
      // The case's own step comes last, after colour and fill style, so it can replace them, as it
      // does for colour 0, the thick outline and the grid. Both kernels go through the same steps
      // and differ only in the calls compared below.
      c.before(*k);
    }
    kernel.RectangleAndFill(c.x1, c.y1, c.x2, c.y2, c.seedX, c.seedY, c.border);
    twoCalls.Rectangle(c.x1, c.y1, c.x2, c.y2);
    twoCalls.FloodFill(c.seedX, c.seedY, c.border);
    EXPECT_EQ(kernel.Frame().pixels, twoCalls.Frame().pixels) << c.what;
    // What follows sees the same state: a fill that may continue a series.
    kernel.FloodFill(500, 400, 7);
    twoCalls.FloodFill(500, 400, 7);
    EXPECT_EQ(kernel.Frame().pixels, twoCalls.Frame().pixels) << c.what << ", then a fill";
  }
}

// Rectangles and fills on a plain ground (a cleared screen, a field across it, bars beside each
// other) are written without reading the frame: each sequence must leave the pixels of the same
// calls on a kernel that knows nothing of its frame (a pixel set to every colour and back to
// what it held before every call makes it forget).
TEST_F(Fill, OnAPlainGroundTheFillsAreThoseOfAFrameNotKnown) {
  using Step = void (*)(Kernel&);
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  // A rectangle and its inside in one colour, as the pictures paint their fields.
  const auto field = [](Kernel& k, int x1, int y1, int x2, int y2, int colour, int seedX,
                        int seedY) {
    // With outline, fill and border in one colour the result is a solid block. Where the ground at
    // the seed already has that colour, the seed is on the border and nothing but the outline is
    // drawn.
    k.SetColor(colour);
    k.SetFillStyle(kSolidFill, colour);
    k.RectangleAndFill(x1, y1, x2, y2, seedX, seedY, colour);
  };
  // The steps below must capture nothing to convert to function pointers. A static constexpr copy
  // can be named inside them without a capture, which the local lambda itself could not be in each
  // use.
  static constexpr auto kField = field;
  const auto outline = [](Kernel& k, int x1, int y1, int x2, int y2, int colour) {
    k.SetColor(colour);
    k.Rectangle(x1, y1, x2, y2);
  };
  static constexpr auto kOutline = outline;
  const auto fill = [](Kernel& k, int x, int y, int border, int colour) {
    k.SetFillStyle(kSolidFill, colour);
    k.FloodFill(x, y, border);
  };
  static constexpr auto kFill = fill;
  const Case cases[] = {
      {"bars beside each other", {[](Kernel& k) {
         // Neighbouring bars share a column: bar 0 covers 0 to 40 and bar 1 covers 40 to 80, so
         // each bar overwrites the last column of the one before. The colours run from 1 to 15,
         // and the seed 40 * b + 2 lies inside the bar.
         for (int b = 0; b < 15; ++b) kField(k, 40 * b, 0, 40 * b + 40, 479, b + 1, 40 * b + 2, 3);
       }}},
      {"a bar over a bar of its colour",
       {[](Kernel& k) { kField(k, 100, 0, 200, 479, 4, 150, 3); },
        [](Kernel& k) { kField(k, 150, 0, 250, 479, 4, 160, 3); }}},
      {"bars on a field across the screen",
       {[](Kernel& k) { kField(k, 0, 0, 639, 479, 15, 1, 1); },
        [](Kernel& k) { kField(k, 80, 0, 160, 479, 14, 82, 3); },
        [](Kernel& k) { kField(k, 160, 0, 240, 479, 9, 162, 3); }}},
      {"a rectangle in the ground's colour, filled in another",
       {[](Kernel& k) { kField(k, 0, 0, 639, 479, 15, 1, 1); },
        [](Kernel& k) {
          // The ground is already 15, so the outline cannot be seen and the seed stands on the
          // border colour. The fill colour 4 must not appear anywhere.
          k.SetColor(15), k.SetFillStyle(kSolidFill, 4),
              k.RectangleAndFill(100, 100, 200, 200, 150, 150, 15);
        }}},
      {"a field across the screen filled in another colour, then one in that colour",
       {[](Kernel& k) {
          k.SetColor(12), k.SetFillStyle(kSolidFill, 4),
              k.RectangleAndFill(0, 0, 639, 479, 1, 1, 12);
        },
        [](Kernel& k) { kField(k, 100, 100, 200, 200, 4, 150, 150); },
        [](Kernel& k) { kField(k, 300, 100, 400, 200, 12, 350, 150); }}},
      {"bands across the screen, the second over the first",
       {[](Kernel& k) { kField(k, 0, 100, 639, 200, 5, 10, 150); },
        [](Kernel& k) { kField(k, 0, 150, 639, 300, 5, 10, 250); }}},
      {"outline and inside in two colours, near the bottom and near the top",
       {[](Kernel& k) {
          k.SetColor(12), k.SetFillStyle(kSolidFill, 4),
              k.RectangleAndFill(300, 100, 400, 470, 350, 300, 12);
        },
        [](Kernel& k) {
          k.SetColor(11), k.SetFillStyle(kSolidFill, 3),
              k.RectangleAndFill(420, 2, 500, 300, 450, 100, 11);
        }}},
      {"a field in the colour of the ground, then one around a field",
       {[](Kernel& k) {
          // After opening, the ground is 0, the same as outline and border, so this rectangle
          // changes no pixel and 9 must not show.
          k.SetColor(0), k.SetFillStyle(kSolidFill, 9),
              k.RectangleAndFill(10, 10, 90, 90, 50, 50, 0);
        },
        [](Kernel& k) { kField(k, 100, 100, 200, 200, 4, 150, 150); },
        [](Kernel& k) {
          // Here the seed lies on the field of colour 4 drawn before. The ground of colour 0
          // around it acts as the border, so the fill turns the field from 100 to 200 into 9 and
          // stops there, well inside the outline at 50 and 300.
          k.SetColor(0), k.SetFillStyle(kSolidFill, 9),
              k.RectangleAndFill(50, 50, 300, 300, 150, 150, 0);
        }}},
      {"a rectangle and its inside",
       {[](Kernel& k) { kOutline(k, 50, 50, 300, 200, 15); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
      {"a rectangle across the screen and its inside in another colour",
       {[](Kernel& k) { kOutline(k, 0, 0, 639, 199, 15); },
        [](Kernel& k) { kFill(k, 1, 1, 15, 7); }}},
      {"the whole screen's rectangle and its inside in its colour",
       {[](Kernel& k) { kOutline(k, 0, 0, 639, 479, 15); },
        [](Kernel& k) { kFill(k, 300, 300, 15, 15); }}},
      {"the seed outside the rectangle",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 50, 50, 15, 4); }}},
      {"a border other than the rectangle's",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 150, 150, 9, 4); }}},
      {"a rectangle around a field of its colour",
       {[](Kernel& k) { kField(k, 150, 150, 170, 170, 15, 160, 160); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 120, 120, 15, 4); }}},
      {"two rectangles crossing",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kOutline(k, 150, 50, 250, 150, 15); },
        [](Kernel& k) { kFill(k, 220, 120, 15, 4); }}},
      {"a rectangle in the colour of the ground",
       {[](Kernel& k) { kField(k, 0, 0, 639, 479, 15, 1, 1); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 150, 150, 15, 4); }}},
      {"the screen cleared between",
       {[](Kernel& k) { kField(k, 0, 0, 639, 479, 15, 1, 1); }, [](Kernel& k) { k.ClearDevice(); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 150, 150, 15, 4); }}},
      {"a line inside after the rectangle",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { k.Line(101, 150, 199, 150); },
        [](Kernel& k) { kFill(k, 150, 120, 15, 4); }}},
      {"a rectangle off the screen",
       {[](Kernel& k) { kOutline(k, -5, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 150, 150, 15, 4); }}},
      {"a thick rectangle",
       {[](Kernel& k) {
          k.SetLineStyle(kSolidLine, 0xFFFF, kThickWidth), kOutline(k, 100, 100, 200, 200, 15);
        },
        [](Kernel& k) { kFill(k, 150, 150, 15, 4); }}},
      {"the band between the screen's rectangle and one inside it, in their colour",
       {[](Kernel& k) { kOutline(k, 0, 0, 639, 479, 15); },
        [](Kernel& k) { kOutline(k, 26, 25, 614, 455, 15); },
        [](Kernel& k) { kFill(k, 1, 1, 15, 15); }}},
      {"the band between the screen's rectangle and one inside it, in another colour",
       {[](Kernel& k) { kOutline(k, 0, 0, 639, 479, 15); },
        [](Kernel& k) { kOutline(k, 26, 25, 614, 455, 15); },
        [](Kernel& k) { kFill(k, 630, 470, 15, 4); }}},
      {"the band between two rectangles, the inner one drawn first",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kFill(k, 60, 250, 15, 4); }}},
      {"the inside of the inner of two rectangles",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 150, 150, 15, 4); }}},
      {"the seed on the inner of two rectangles",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 100, 150, 15, 4); }}},
      {"an inner rectangle touching the outer one's inside",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 51, 100, 200, 200, 15); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
      {"an inner rectangle cutting the outer one's inside in two",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 51, 100, 399, 200, 15); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
      {"an inner rectangle in another colour than the border",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 100, 100, 200, 200, 9); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
      {"a rectangle of another colour across the outline",
       {[](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 350, 250, 450, 350, 9); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
      {"the seed inside two rectangles crossing",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kOutline(k, 150, 50, 250, 150, 15); },
        [](Kernel& k) { kFill(k, 170, 120, 15, 4); }}},
      {"three rectangles, one inside the other",
       {[](Kernel& k) { kOutline(k, 100, 100, 200, 200, 15); },
        [](Kernel& k) { kOutline(k, 50, 50, 400, 300, 15); },
        [](Kernel& k) { kOutline(k, 20, 20, 500, 400, 15); },
        [](Kernel& k) { kFill(k, 60, 60, 15, 4); }}},
  };
  host::Screen knowingNothingScreen;
  host::testing::FakeHost knowingNothingHost;
  Kernel knowingNothing{knowingNothingScreen, knowingNothingHost};
  for (const Case& c : cases) {
    for (Kernel* k : {&kernel, &knowingNothing}) {
      OpenOn(*k, Oak16Driver(), 4);
    }
    for (const Step step : c.steps) {
      step(kernel);
      // The pixel is read first and put back last, because 0,0 belongs to the picture in several
      // cases and must look untouched when the step runs. This is repeated before each step, as
      // the step before may have let the kernel learn something about its frame again.
      const int kept = knowingNothing.GetPixel(0, 0);
      for (int colour = 0; colour < 16; ++colour) knowingNothing.PutPixel(0, 0, colour);
      knowingNothing.PutPixel(0, 0, kept);
      step(knowingNothing);
    }
    // The frames are compared once, after the last step; a difference made by an earlier step
    // shows here if it is still on the screen.
    EXPECT_EQ(kernel.Frame().pixels, knowingNothing.Frame().pixels) << c.what;
  }
}

// A fill in other colours that takes a rectangle ends the series too: here it takes away the
// small box's outline, so the area around, filled before, now reaches into the box.
TEST_F(Fill, AFillOfOtherColoursInARectangleEndsTheSeries) {
  Open640x480();
  kernel.Rectangle(100, 100, 300, 300);
  kernel.Rectangle(500, 20, 600, 60);
  kernel.SetFillStyle(kSolidFill, 4);
  kernel.FloodFill(5, 5, 15);  // around both rectangles
  kernel.SetFillStyle(kSolidFill, 0);
  // The seed is on the box's outline, which is 15 and not the border colour 4. The area around was
  // just filled with 4 and so encloses the box, and outline and inside both become 0.
  kernel.FloodFill(550, 20, 4);  // the small box, outline and inside
  // The rest makes sense only if the outline is gone, so the test stops here if it is not.
  ASSERT_EQ(kernel.GetPixel(500, 20), 0);
  const auto expected = ReferenceFill(kernel.Frame(), 5, 5, 15, 4);
  kernel.SetFillStyle(kSolidFill, 4);
  kernel.FloodFill(5, 5, 15);
  EXPECT_EQ(kernel.Frame().pixels, expected);
}

// Fills of one colour one after another keep the areas filled before marked done: the areas
// each new seed fills on a cluttered screen must be the reference's all the same.
TEST_F(Fill, ASeriesOfFillsInOneColourMatchesTheReference) {
  Open640x480();
  std::mt19937 random(11);
  for (int i = 0; i < 600; ++i) {
    kernel.SetColor(static_cast<int>(random() % 3) == 0 ? 15 : static_cast<int>(random() % 15));
    const int x = static_cast<int>(random() % 640);
    const int y = static_cast<int>(random() % 480);
    kernel.Line(x, y, x + static_cast<int>(random() % 120) - 60,
                y + static_cast<int>(random() % 120) - 60);
  }
  // The colour is set once for the whole series; setting it to another value between the fills
  // would be a different situation from the one tested here.
  kernel.SetFillStyle(kSolidFill, 12);
  for (int seed = 0; seed < 20; ++seed) {
    const int x = static_cast<int>(random() % 640);
    const int y = static_cast<int>(random() % 480);
    // The frame changes with each fill, so the reference is computed anew for each seed. A seed
    // may fall on a wall or in an area filled earlier; the expected frame then equals the present
    // one, and the fill must change nothing.
    const auto expected = ReferenceFill(kernel.Frame(), x, y, 15, 12);
    kernel.FloodFill(x, y, 15);
    ASSERT_EQ(kernel.Frame().pixels, expected) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kernel::testing
