// One test card for each standard VGA resolution in 16 colours.
#include <array>
#include <cstdint>

#include "vgatest/VgaTest.h"

namespace vgatest {

// A field painted by PaintField, a second time in `second` if that is not kOnce, the second
// pass seeded at `secondSeedX`.
struct ResolutionField {
  // Black is colour 0 and a valid second colour, so the marker has to lie outside 0 to 15.
  static constexpr int kOnce = -1;
  int x1, y1, x2, y2;
  int first;
  // In the three layouts each field that ends in 7 or 15 is painted in another colour first, since
  // those two are already on the screen as ground and grid.
  int second;
  int seedX, seedY;
  // Both passes share seedY; only x may move, as from 547 to 574 in the white bar of the 640-wide
  // layouts.
  int secondSeedX;
};

// One DrawBurst call. Width times periods stays nearly constant, 20, 20, 21, 20 and 19 in the 320
// x 200 layout, so the groups come out about equally broad while the stripes get finer.
struct BurstGroup {
  int start;
  int width;
  int periods;
};

struct LineSegment {
  int x1, y1, x2, y2;
};

// The shaft seed is read only when shaftFilled is set. In the 320 x 200 layout the shaft spans x
// 159 to 160, so its outline leaves nothing to fill and the seed stays 0, 0.
struct DownArrow {
  int shaftX1, shaftY1, shaftX2, shaftY2;
  bool shaftFilled;
  int shaftSeedX, shaftSeedY;
  std::array<LineSegment, 3> head;
  int headSeedX, headSeedY;
};

// The test card that the 320 x 200, 640 x 200 and 640 x 350 pictures share, with the numbers
// of one of them.
struct SmallResolutionLayout {
  std::int16_t mode;
  // Index into Texts.resolutionLabels, counted from 0 while modes count from 1: mode 1 has label
  // 0.
  std::size_t label;
  int gridX, gridStepX, gridY, gridStepY;
  std::array<ResolutionField, 16> colourRow;
  std::array<ResolutionField, 5> greyRow;
  ResolutionField burstStrip;
  // Top plus height gives the strip's lower edge, 113 + 22 = 135 or 198 + 38 = 236; change them
  // together with burstStrip.
  int burstTop, burstHeight;
  std::array<BurstGroup, 5> bursts;
  ResolutionField whiteStrip;
  std::array<ResolutionField, 4> greySteps;
  DownArrow arrow;
  // The radius follows the horizontal resolution alone: 110 at 320 pixels across, 220 at 640.
  int circleX, circleY, circleRadius;
  int labelX, labelY;
};

namespace {

constexpr int kOnce = ResolutionField::kOnce;

constexpr SmallResolutionLayout kLayout320x200{
    .mode = 1,
    .label = 0,
    .gridX = 17,
    .gridStepX = 19,
    .gridY = 15,
    .gridStepY = 17,
    .colourRow = {{
        {32, 32, 48, 80, 0, kOnce, 33, 33, 33},
        {49, 32, 64, 80, 1, kOnce, 50, 33, 50},
        {65, 32, 80, 80, 2, kOnce, 66, 33, 66},
        {81, 32, 96, 80, 3, kOnce, 82, 33, 82},
        {97, 32, 112, 80, 4, kOnce, 98, 33, 98},
        {113, 32, 128, 80, 5, kOnce, 114, 33, 114},
        {129, 32, 144, 80, 6, kOnce, 130, 33, 130},
        {145, 32, 160, 80, 8, 7, 146, 33, 146},
        {161, 32, 176, 80, 8, kOnce, 162, 33, 162},
        {177, 32, 192, 80, 9, kOnce, 179, 33, 179},
        {193, 32, 208, 80, 10, kOnce, 194, 33, 194},
        {209, 32, 224, 80, 11, kOnce, 210, 33, 210},
        {225, 32, 240, 80, 12, kOnce, 227, 33, 227},
        {241, 32, 256, 80, 13, kOnce, 242, 33, 242},
        {257, 32, 272, 80, 14, kOnce, 258, 33, 258},
        {273, 32, 288, 80, 0, 15, 274, 33, 274},
    }},
    .greyRow = {{
        {32, 81, 80, 112, 8, kOnce, 33, 82, 33},
        {81, 81, 123, 112, 0, kOnce, 82, 82, 82},
        {124, 81, 199, 112, 3, 15, 125, 82, 125},
        {200, 81, 248, 112, 0, 7, 202, 82, 202},
        {249, 81, 288, 112, 0, 15, 250, 82, 250},
    }},
    .burstStrip = {32, 113, 288, 135, 0, kOnce, 34, 115, 34},
    .burstTop = 113,
    .burstHeight = 22,
    .bursts = {{{64, 5, 4}, {105, 4, 5}, {142, 3, 7}, {182, 2, 10}, {220, 1, 19}}},
    .whiteStrip = {32, 135, 288, 150, 0, 15, 33, 136, 33},
    .greySteps = {{
        {32, 151, 198, 165, 8, 7, 33, 152, 33},
        {32, 166, 198, 180, 8, kOnce, 33, 167, 33},
        {199, 151, 244, 180, 0, kOnce, 200, 152, 200},
        {245, 151, 288, 180, 8, kOnce, 246, 152, 246},
    }},
    .arrow = {159,
              81,
              160,
              130,
              false,
              0,
              0,
              {{{154, 135, 164, 135}, {154, 135, 160, 150}, {165, 135, 160, 150}}},
              156,
              137},
    .circleX = 160,
    .circleY = 100,
    .circleRadius = 110,
    .labelX = 40,
    .labelY = 152,
};

// The fields span twice the x range of the 320 x 200 layout, 64 to 576 against 32 to 288, at the
// same heights. The bursts keep their stripe widths and double their periods, 4 to 8 up to 19 to
// 38.
constexpr SmallResolutionLayout kLayout640x200{
    .mode = 2,
    .label = 1,
    .gridX = 33,
    .gridStepX = 36,
    .gridY = 17,
    .gridStepY = 14,
    .colourRow = {{
        {64, 32, 96, 80, 0, kOnce, 65, 33, 65},
        {97, 32, 128, 80, 1, kOnce, 99, 33, 99},
        {129, 32, 160, 80, 2, kOnce, 131, 33, 131},
        {161, 32, 192, 80, 3, kOnce, 163, 33, 163},
        {193, 32, 224, 80, 4, kOnce, 195, 33, 195},
        {225, 32, 256, 80, 5, kOnce, 227, 33, 227},
        {257, 32, 288, 80, 6, kOnce, 259, 33, 259},
        {289, 32, 320, 80, 8, 7, 301, 33, 301},
        {321, 32, 352, 80, 8, kOnce, 323, 33, 323},
        {353, 32, 384, 80, 9, kOnce, 355, 33, 355},
        {385, 32, 416, 80, 10, kOnce, 387, 33, 387},
        {417, 32, 448, 80, 11, kOnce, 419, 33, 419},
        {449, 32, 480, 80, 12, kOnce, 451, 33, 451},
        {481, 32, 512, 80, 13, kOnce, 483, 33, 483},
        {513, 32, 544, 80, 14, kOnce, 515, 33, 515},
        {545, 32, 576, 80, 0, 15, 547, 33, 574},
    }},
    .greyRow = {{
        {64, 81, 160, 112, 8, kOnce, 66, 82, 66},
        {161, 81, 226, 112, 0, kOnce, 163, 82, 163},
        {227, 81, 399, 112, 3, 15, 229, 82, 229},
        {400, 81, 496, 112, 0, 7, 402, 82, 402},
        {497, 81, 576, 112, 0, 15, 499, 82, 500},
    }},
    .burstStrip = {64, 113, 576, 135, 0, kOnce, 66, 115, 66},
    .burstTop = 113,
    .burstHeight = 22,
    .bursts = {{{128, 5, 8}, {210, 4, 10}, {284, 3, 14}, {364, 2, 20}, {440, 1, 38}}},
    .whiteStrip = {64, 135, 576, 150, 0, 15, 66, 136, 66},
    .greySteps = {{
        {64, 151, 396, 165, 8, 7, 66, 152, 66},
        {64, 166, 396, 180, 8, kOnce, 66, 167, 66},
        {397, 151, 488, 180, 0, kOnce, 399, 152, 399},
        {489, 151, 576, 180, 8, kOnce, 501, 152, 501},
    }},
    .arrow = {318,
              81,
              320,
              130,
              true,
              319,
              82,
              {{{308, 135, 328, 135}, {308, 135, 320, 150}, {330, 135, 320, 150}}},
              328,
              137},
    .circleX = 320,
    .circleY = 100,
    .circleRadius = 220,
    .labelX = 80,
    .labelY = 152,
};

// Bars and bursts keep the columns of the 640 x 200 layout and only grow taller. The first two
// grey steps overlap here: light grey fills y 264 to 315, then dark grey covers it from 290 down,
// so their order matters.
constexpr SmallResolutionLayout kLayout640x350{
    .mode = 3,
    .label = 2,
    .gridX = 31,
    .gridStepX = 36,
    .gridY = 32,
    .gridStepY = 32,
    .colourRow = {{
        {64, 32, 96, 141, 0, kOnce, 65, 33, 65},
        {97, 32, 128, 141, 1, kOnce, 99, 33, 99},
        {129, 32, 160, 141, 2, kOnce, 131, 33, 131},
        {161, 32, 192, 141, 3, kOnce, 163, 33, 163},
        {193, 32, 224, 141, 4, kOnce, 195, 33, 195},
        {225, 32, 256, 141, 5, kOnce, 227, 33, 227},
        {257, 32, 288, 141, 6, kOnce, 259, 33, 259},
        {289, 32, 320, 141, 8, 7, 301, 33, 301},
        {321, 32, 352, 141, 8, kOnce, 323, 33, 323},
        {353, 32, 384, 141, 9, kOnce, 355, 33, 355},
        {385, 32, 416, 141, 10, kOnce, 387, 33, 387},
        {417, 32, 448, 141, 11, kOnce, 419, 33, 419},
        {449, 32, 480, 141, 12, kOnce, 451, 33, 451},
        {481, 32, 512, 141, 13, kOnce, 483, 33, 483},
        {513, 32, 544, 141, 14, kOnce, 515, 58, 515},
        {545, 32, 576, 141, 0, 15, 547, 33, 574},
    }},
    .greyRow = {{
        {64, 142, 160, 197, 8, kOnce, 66, 144, 66},
        {161, 142, 226, 197, 0, kOnce, 163, 144, 163},
        {227, 142, 399, 197, 3, 15, 229, 144, 229},
        {400, 142, 496, 197, 0, 7, 402, 144, 402},
        {497, 142, 576, 197, 0, 15, 499, 144, 500},
    }},
    .burstStrip = {64, 198, 576, 236, 0, kOnce, 66, 200, 66},
    .burstTop = 198,
    .burstHeight = 38,
    .bursts = {{{128, 5, 8}, {210, 4, 10}, {284, 3, 14}, {364, 2, 20}, {440, 1, 38}}},
    .whiteStrip = {64, 236, 576, 263, 0, 15, 66, 238, 66},
    .greySteps = {{
        {64, 264, 396, 315, 8, 7, 66, 266, 66},
        {64, 290, 396, 315, 8, kOnce, 66, 292, 66},
        {397, 264, 488, 315, 0, kOnce, 399, 266, 399},
        {489, 264, 576, 315, 8, kOnce, 501, 266, 501},
    }},
    .arrow = {318,
              142,
              320,
              237,
              true,
              319,
              143,
              {{{304, 236, 336, 236}, {304, 236, 320, 264}, {336, 236, 320, 264}}},
              306,
              238},
    .circleX = 320,
    .circleY = 175,
    .circleRadius = 220,
    .labelX = 80,
    .labelY = 240,
};

}  // namespace

// Paints from back to front, each layer covering the ones before: ground, grid, fields, arrow,
// circle and label. All numbers come from the layout, so moving a field means checking the seeds
// and neighbours that go with it.
void VgaTest::SmallResolutionPicture(const SmallResolutionLayout& layout) {
  RequestedMode = layout.mode;
  OpenGraphics(RequestedMode);
  const auto paint = [this](const ResolutionField& f) {
    PaintField(f.x1, f.y1, f.x2, f.y2, f.first, f.seedX, f.seedY);
    if (f.second != kOnce) PaintField(f.x1, f.y1, f.x2, f.y2, f.second, f.secondSeedX, f.seedY);
  };

  // Light grey screen inside a white frame
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(1, 7);
  // The fill has to come before the grid, whose white lines would stop it inside the first cell.
  FloodFill(1, 1, 15);

  // White grid; the lines run to the 640 x 480 bounds in every mode and the kernel clips
  VerticalLines(layout.gridX, 639, layout.gridStepX, 1, 479);
  for (int y = layout.gridY; y <= 480; y += layout.gridStepY) {
    MoveTo(1, y);
    LineRel(639, 0);
  }

  for (const ResolutionField& f : layout.colourRow) paint(f);
  for (const ResolutionField& f : layout.greyRow) paint(f);

  paint(layout.burstStrip);
  // DrawBurst takes no colour, so white must be current here; the strip behind it has just been
  // painted black.
  SetColor(15);
  for (const BurstGroup& g : layout.bursts) {
    DrawBurst(g.start, g.width, g.periods, layout.burstTop, layout.burstHeight);
  }

  // The white strip starts on the burst strip's last row, y = 135 or 236, and takes that row
  // because it is painted later.
  paint(layout.whiteStrip);
  for (const ResolutionField& f : layout.greySteps) paint(f);

  // Arrow from the grey row down to the white strip
  const DownArrow& arrow = layout.arrow;
  SetColor(0);
  // The shaft starts in the white middle field of the grey row and runs down through the burst
  // strip, so it has to follow both.
  Rectangle(arrow.shaftX1, arrow.shaftY1, arrow.shaftX2, arrow.shaftY2);
  if (arrow.shaftFilled) {
    SetFillStyle(1, 0);
    FloodFill(arrow.shaftSeedX, arrow.shaftSeedY, 0);
  }
  for (const LineSegment& line : arrow.head) Line(line.x1, line.y1, line.x2, line.y2);
  SetFillStyle(1, 0);
  FloodFill(arrow.headSeedX, arrow.headSeedY, 0);

  SetColor(15);
  Circle(layout.circleX, layout.circleY, layout.circleRadius);

  SetColor(1);
  SetTextStyle(2, 0, 4);
  // The blue text lands on the light grey step in the two 200-line modes, but on the white strip
  // in 640 x 350, where y = 240 lies between 236 and 263.
  OutTextXY(layout.labelX, layout.labelY, Texts.resolutionLabels[layout.label]);
}

// The picture table holds pointers to members without parameters, so each layout needs a function
// of its own.
void VgaTest::Resolution320x200Picture() { SmallResolutionPicture(kLayout320x200); }
void VgaTest::Resolution640x200Picture() { SmallResolutionPicture(kLayout640x200); }
void VgaTest::Resolution640x350Picture() { SmallResolutionPicture(kLayout640x350); }

void VgaTest::Resolution640x480Picture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);

  // Light grey screen inside a white frame, with a white grid
  SetColor(15);
  Rectangle(0, 0, 639, 479);
  SetFillStyle(1, 7);
  FloodFill(1, 1, 15);
  // The last line falls exactly on the limit: 32 + 16 * 36 = 608.
  VerticalLines(32, 608, 36, 1, 478);
  for (int y = 32; y <= 448; y += 32) {
    MoveTo(1, y);
    LineRel(638, 0);
  }

  // Black field and black body
  PaintField(482, 64, 536, 192, 0, 484, 68);
  // Whatever the later fields leave uncovered stays black, so the body itself supplies the bar at
  // the right end of the top row and the gap between the grey steps.
  PaintField(103, 64, 537, 417, 0, 105, 65);

  // Colour bars from right to left
  PaintField(428, 64, 481, 192, 1, 430, 67);
  PaintField(376, 64, 427, 192, 4, 377, 67);
  PaintField(320, 64, 375, 192, 13, 321, 67);
  PaintField(265, 64, 319, 192, 2, 266, 67);
  // This bar reaches x = 266 while the previous one starts at 265, so the bar painted later takes
  // the shared columns. The next bar does the same at 212 and 213.
  PaintField(212, 64, 266, 192, 3, 213, 67);
  PaintField(159, 64, 213, 192, 14, 160, 67);
  PaintField(104, 64, 158, 192, 15, 105, 67);

  // Second row
  SetColor(0);
  // A black outline on the black body: the first field of this row needs no fill, and the line
  // only covers the bottom edge of the bars above it. The corners are given bottom first, here and
  // in the rows below.
  Rectangle(105, 256, 195, 192);
  PaintField(196, 256, 280, 192, 8, 197, 193);
  PaintField(280, 256, 361, 192, 15, 282, 193);
  // This fill uses the style that is in force after PaintField, so it has to follow that call
  // directly.
  FloodFill(325, 193, 15);
  PaintField(362, 256, 451, 192, 7, 363, 193);
  PaintField(452, 256, 536, 192, 15, 453, 193);

  // Third row
  PaintField(104, 288, 200, 256, 15, 198, 257);
  PaintField(201, 288, 445, 256, 7, 202, 257);
  // Shares column 445 with the light grey field and takes it by being painted later.
  PaintField(445, 288, 536, 256, 15, 446, 257);

  // Burst row
  SetColor(15);
  // The first and last of the six boxes stay empty and show the black body; the four between them
  // hold bursts.
  Rectangle(104, 320, 176, 288);
  Rectangle(177, 320, 248, 288);
  // Starting at 289 with height 30, the stripes end by 319 and stay between the box edges at 288
  // and 320.
  DrawBurst(178, 4, 9, 289, 30);
  Rectangle(249, 320, 320, 288);
  DrawBurst(252, 3, 12, 289, 30);
  Rectangle(320, 320, 392, 288);
  DrawBurst(320, 2, 18, 289, 30);
  Rectangle(393, 320, 464, 288);
  DrawBurst(394, 1, 35, 289, 30);
  Rectangle(465, 320, 536, 288);

  // White strip
  SetColor(15);
  Rectangle(104, 352, 536, 320);
  SetFillStyle(1, 15);
  // These fills stop at white alone and would paint over the arrow head and the blue label, which
  // both lie in this strip and are therefore drawn later.
  FloodFill(105, 321, 15);
  FloodFill(465, 321, 15);
  FloodFill(108, 350, 15);
  FloodFill(532, 335, 15);

  // Grey steps
  PaintField(104, 392, 392, 353, 7, 106, 390);
  // Overlaps the light grey step from y = 384 to 392 and has to come second to cover it.
  PaintField(104, 416, 392, 384, 8, 105, 385);
  PaintField(465, 353, 536, 416, 7, 473, 400);

  SetColor(15);
  // The frame runs just outside the fields at the left, right and bottom, but along y = 64 it
  // covers the top row of the colour bars.
  Rectangle(103, 64, 537, 417);
  Circle(320, 240, 230);

  // Arrow: the head, then the two-pixel shaft
  SetColor(0);
  MoveTo(311, 319);
  LineRel(15, 0);
  LineRel(-7, 32);
  // The path goes from (311, 319) to (326, 319), (319, 351) and back to (312, 319). That end lies
  // on the top line already drawn, so the triangle is closed and the fill stays inside.
  LineRel(-7, -32);
  SetFillStyle(1, 0);
  FloodFill(320, 332, 0);
  MoveTo(319, 192);
  // The shaft runs from y = 192 to 342, well into the head, which starts at 319, so the two join
  // without a gap.
  LineRel(0, 150);
  MoveTo(320, 192);
  LineRel(0, 150);

  SetColor(1);
  SetTextStyle(2, 0, 5);
  // Entry 3 follows the entries 0 to 2 that the layouts use.
  OutTextXY(110, 325, Texts.resolutionLabels[3]);
}

}  // namespace vgatest
