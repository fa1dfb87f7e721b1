// The seven raster test cards. Each opens the mode of its resolution slot and draws with fixed
// coordinates for its nominal resolution, so a smaller mode shows it cut at the screen edge.
#include "svga/Svga.h"

namespace svga {

// RequestedMode keeps the slot's mode after the card is done, so a colour picture that opens
// RequestedMode later comes up in this resolution.
void Svga::StartRasterPicture(int slot) {
  PictureTone();
  RequestedMode = Slot(slot);
  // This clears the screen of the mode still in use; the slot's mode opens only in the next step.
  ClearDevice();
  OpenGraphics(RequestedMode);
}

// The caption and the card's title in its colour and text style.
void Svga::EndRasterPicture(int cardWidth, int titleY, std::string_view title) {
  SetColor(8);
  CardCaption(cardWidth);
  // No style is set here: the title takes the colour and text style that stand after CardCaption,
  // so the two calls must keep this order.
  OutTextXY(11, titleY, title);
}

// In the free-format mode the card stands at the top left of a screen of the display's size,
// black right of and below it: what the card draws past its own edges (grid lines and circles
// that a screen of the card's size cuts off) is taken away again.
void Svga::CutAtCardEdges(int cardWidth, int cardHeight) {
  // Other modes need no cut, as their screen edge does it. The test asks for PictureMode, not
  // RequestedMode.
  if (!graphics::FreeFormatMode(graphics::Vga16DriverImage(), PictureMode)) return;
  const int X = GetMaxX();
  const int Y = GetMaxY();
  SetColor(0);
  for (int y = 0; y <= Y; ++y) {
    // Rows below the card go black over the full width, rows beside it only from cardWidth on. The
    // 320 x 200 card on a 1024 x 768 screen loses x = 320 to 1023 in rows 0 to 199 and the whole
    // of rows 200 to 767. A card as wide as the screen or wider has nothing beside it to clear.
    if (y >= cardHeight) {
      Line(0, y, X, y);
    } else if (cardWidth <= X) {
      Line(cardWidth, y, X, y);
    }
  }
}

// The corners may come in either order, as some cards give the lower y first. The seed must lie
// inside the outline: on the outline the fill ends at once and the inside keeps what it had, as in
// the last step of GreyStepsPicture.
void Svga::Box(int colour, int x1, int y1, int x2, int y2, int seedX, int seedY) {
  PaintField(x1, y1, x2, y2, colour, seedX, seedY);
}

// A white border with light grey inside.
void Svga::Frame(int width, int height) {
  SetColor(15);
  Rectangle(0, 0, width - 1, height - 1);
  SetFillStyle(1, 7);
  // The fill spreads until it meets white, so Frame must come before the white grid; after it, the
  // grey would stay inside the first cell.
  FloodFill(1, 1, 15);
}

void Svga::Verticals(int from, int to, int step, int y, int height) {
  // This keeps a zero step away from the division below. A range with from > to draws nothing.
  if (step <= 0 || from > to) {
    for (int x = from; x <= to; x += step) {
      MoveTo(x, y);
      LineRel(0, height);
    }
    return;
  }
  // Both ends count: 20 to 320 in steps of 20 is 300 / 20 + 1 = 16 lines, drawn as 16 groups of
  // one lit column with the step as period.
  VerticalLineGroups(from, 1, step, (to - from) / step + 1, y, height);
}

// For columns without a common step, such as 500 and 536 on the 640 x 480 card.
void Svga::Verticals(std::initializer_list<int> xs, int y, int height) {
  for (const int x : xs) {
    MoveTo(x, y);
    LineRel(0, height);
  }
}

// Draws the row `to` as well when the steps land on it: 24 to 199 by 25 gives eight lines, the
// last at 199. With from > to it draws nothing; the step must be positive.
void Svga::Horizontals(int from, int to, int step, int x, int width) {
  for (int y = from; y <= to; y += step) {
    MoveTo(x, y);
    LineRel(width, 0);
  }
}

// `groups` groups of `width` lines from the first lit column `firstX`, each followed by a gap.
void Svga::Burst(int firstX, int width, int groups, int y, int height) {
  // DrawBurst is given the column before the first lit one, so a first lit column of 65 is passed
  // on as 64.
  DrawBurst(firstX - 1, width, groups, y, height);
}

void Svga::BoxRow(int y1, int y2, int seedY, std::span<const RowBox> boxes) {
  for (const RowBox& box : boxes) {
    // A seedY of 0 in a box means the row's common seed. Boxes are painted in table order, so
    // where two share columns the later one stays.
    Box(box.colour, box.x1, y1, box.x2, y2, box.seedX, box.seedY != 0 ? box.seedY : seedY);
  }
}

// Drawn from back to front: grey ground, white grid, boxes, centre bar and triangle, circle,
// caption. A step moved forward would be painted over by the next ones.
void Svga::Raster320x200Picture() {
  StartRasterPicture(1);
  Frame(320, 200);

  SetColor(15);
  Verticals(20, 320, 20, 1, 199);
  Horizontals(24, 199, 25, 1, 319);
  Rectangle(0, 0, 319, 199);

  // Some columns are listed twice on purpose. A box's fill stops at its own colour, so light grey
  // would stop at the grey ground and white at the grid lines. The first box of such a pair covers
  // both with another colour, and the second then fills freely.
  static constexpr Svga::RowBox kColours[] = {
      {0, 32, 48, 33},     {1, 49, 64, 50},     {2, 65, 80, 66},     {3, 81, 96, 82},
      {4, 97, 112, 98},    {5, 113, 128, 114},  {6, 129, 144, 130},  {8, 145, 160, 146},
      {7, 145, 160, 146},  {8, 161, 176, 162},  {9, 177, 192, 179},  {10, 193, 208, 194},
      {11, 209, 224, 210}, {12, 225, 240, 227}, {13, 241, 256, 242}, {14, 257, 272, 258},
      {0, 273, 288, 274},  {15, 273, 288, 274}};
  BoxRow(32, 80, 33, kColours);

  static constexpr Svga::RowBox kGreys[] = {
      {8, 32, 80, 33},    {0, 81, 123, 82},   {3, 124, 199, 125}, {15, 124, 199, 125},
      {0, 200, 248, 202}, {7, 200, 248, 202}, {0, 249, 288, 250}, {15, 249, 288, 250}};
  BoxRow(81, 112, 82, kGreys);

  // The black ground hides the grid, so that the gaps between the lit lines are black. The bursts
  // run from row 113 to 113 + 22 = 135, the full height of this box.
  Box(0, 32, 113, 288, 135, 34, 115);
  SetColor(15);
  Burst(65, 5, 4, 113, 22);
  Burst(106, 4, 5, 113, 22);
  Burst(143, 3, 7, 113, 22);
  Burst(183, 2, 10, 113, 22);
  Burst(221, 1, 19, 113, 22);

  Box(0, 32, 135, 288, 150, 33, 136);
  Box(15, 32, 135, 288, 150, 33, 136);
  Box(8, 32, 151, 198, 165, 33, 152);
  Box(7, 32, 151, 198, 165, 33, 152);
  Box(8, 32, 166, 198, 180, 33, 167);
  Box(0, 199, 151, 244, 180, 200, 152);
  Box(8, 245, 151, 288, 180, 246, 152);

  // Centre bar with a triangle pointing down
  SetColor(0);
  // Two columns wide, so the outline alone makes a solid bar.
  Rectangle(159, 81, 160, 130);
  Line(154, 135, 164, 135);
  Line(154, 135, 160, 150);
  Line(165, 135, 160, 150);
  SetFillStyle(1, 0);
  FloodFill(156, 137, 0);

  SetColor(15);
  Circle(160, 100, 110);
  EndRasterPicture(320, 14, "320 x 200 Raster");
  CutAtCardEdges(320, 200);
}

namespace {

// The colour row and the grey row of the 640-pixel-wide pictures.
constexpr Svga::RowBox kColours640[] = {
    {0, 64, 96, 65},     {1, 97, 128, 99},    {2, 129, 160, 131},  {3, 161, 192, 163},
    {4, 193, 224, 195},  {5, 225, 256, 227},  {6, 257, 288, 259},  {8, 289, 320, 301},
    {7, 289, 320, 301},  {8, 321, 352, 323},  {9, 353, 384, 355},  {10, 385, 416, 387},
    {11, 417, 448, 419}, {12, 449, 480, 451}, {13, 481, 512, 483}, {14, 513, 544, 515},
    {0, 545, 576, 547},  {15, 545, 576, 574}};
// Only columns and seeds are stored; BoxRow adds the rows. Both the 640 x 200 and the 640 x 350
// card use this table, so a change here alters both.
constexpr Svga::RowBox kGreys640[] = {{8, 64, 160, 66},    {0, 161, 226, 163}, {3, 227, 399, 229},
                                      {15, 227, 399, 229}, {0, 400, 496, 402}, {7, 400, 496, 402},
                                      {0, 497, 576, 499},  {15, 497, 576, 500}};

}  // namespace

void Svga::Raster640x200Picture() {
  StartRasterPicture(2);
  Frame(640, 200);

  SetColor(15);
  Verticals(33, 609, 36, 1, 199);
  Horizontals(17, 199, 14, 1, 639);

  BoxRow(32, 80, 33, kColours640);
  BoxRow(81, 112, 82, kGreys640);

  Box(0, 64, 113, 576, 135, 66, 115);
  SetColor(15);
  Burst(129, 5, 8, 113, 22);
  Burst(211, 4, 10, 113, 22);
  Burst(285, 3, 14, 113, 22);
  Burst(365, 2, 20, 113, 22);
  Burst(441, 1, 38, 113, 22);

  Box(0, 64, 135, 576, 150, 66, 136);
  Box(15, 64, 135, 576, 150, 66, 136);
  Box(8, 64, 151, 396, 165, 66, 152);
  Box(7, 64, 151, 396, 165, 66, 152);
  Box(8, 64, 166, 396, 180, 66, 167);
  Box(0, 397, 151, 488, 180, 399, 152);
  Box(8, 489, 151, 576, 180, 501, 152);

  // Three columns wide: x = 319 is the one column inside the outline, so the seed must be there.
  Box(0, 318, 81, 320, 130, 319, 82);
  SetColor(0);
  Line(308, 135, 328, 135);
  Line(308, 135, 320, 150);
  Line(330, 135, 320, 150);
  SetFillStyle(1, 0);
  FloodFill(328, 137, 0);

  SetColor(15);
  Circle(320, 100, 220);
  EndRasterPicture(640, 0, "640 x 200 Raster");
  CutAtCardEdges(640, 200);
}

void Svga::Raster640x350Picture() {
  StartRasterPicture(3);
  Frame(640, 350);

  SetColor(15);
  Verticals(31, 607, 36, 1, 348);
  Horizontals(29, 349, 32, 1, 638);

  // The colour row of the 640 x 200 picture, taller, with the yellow box seeded lower.
  static constexpr auto kColours = [] {
    // A copy, so the 640 x 200 card keeps its own seeds. Index 15 is colour 14, because dark grey
    // stands in the table twice; a box added before it would shift the index.
    auto row = std::to_array(kColours640);
    row[15].seedY = 58;
    return row;
  }();
  BoxRow(32, 141, 33, kColours);
  BoxRow(142, 197, 144, kGreys640);

  Box(0, 64, 198, 576, 236, 66, 200);
  SetColor(15);
  Burst(129, 5, 8, 198, 38);
  Burst(211, 4, 10, 198, 38);
  Burst(285, 3, 14, 198, 38);
  Burst(365, 2, 20, 198, 38);
  Burst(441, 1, 38, 198, 38);

  Box(0, 64, 236, 576, 263, 66, 238);
  Box(15, 64, 236, 576, 263, 66, 238);
  Box(8, 64, 264, 396, 315, 66, 266);
  Box(7, 64, 264, 396, 315, 66, 266);
  // Paints over the lower part of the light grey box, which stays visible in rows 264 to 289.
  Box(8, 64, 290, 396, 315, 66, 292);
  Box(0, 397, 264, 488, 315, 399, 266);
  Box(8, 489, 264, 576, 315, 501, 266);

  Box(0, 318, 142, 320, 237, 319, 143);
  SetColor(0);
  Line(304, 236, 336, 236);
  Line(304, 236, 320, 264);
  Line(336, 236, 320, 264);
  SetFillStyle(1, 0);
  FloodFill(306, 238, 0);

  SetColor(15);
  Circle(320, 175, 220);
  EndRasterPicture(640, 0, "640 x 350 Raster");
  CutAtCardEdges(640, 350);
}

void Svga::Raster640x480Picture() {
  StartRasterPicture(4);
  Frame(640, 480);

  SetColor(15);
  Verticals(32, 608, 36, 1, 478);
  Horizontals(32, 480, 32, 1, 638);

  // The card area black
  Box(0, 482, 64, 536, 192, 484, 68);
  Box(0, 103, 64, 537, 417, 105, 65);
  SetColor(0);
  Verticals({500, 536}, 65, 30);

  // Colour bars in falling brightness
  Box(1, 428, 64, 481, 192, 430, 67);
  Box(4, 376, 64, 427, 192, 377, 67);
  Box(13, 320, 64, 375, 192, 321, 67);
  Box(2, 265, 64, 319, 192, 266, 67);
  Box(3, 212, 64, 266, 192, 213, 67);
  Box(14, 159, 64, 213, 192, 160, 67);
  Box(15, 104, 64, 158, 192, 105, 67);

  SetColor(0);
  // An outline is enough for the black step, as the card area inside it is black already.
  Rectangle(105, 256, 195, 192);
  Box(8, 196, 256, 280, 192, 197, 193);
  Box(15, 280, 256, 361, 192, 282, 193);
  FloodFill(325, 193, 15);
  Box(7, 362, 256, 451, 192, 363, 193);
  Box(15, 452, 256, 536, 192, 453, 193);

  Box(15, 104, 288, 200, 256, 198, 257);
  Box(7, 201, 288, 445, 256, 202, 257);
  Box(15, 445, 288, 536, 256, 446, 257);

  SetColor(15);
  Rectangle(104, 320, 176, 288);
  Rectangle(177, 320, 248, 288);
  Burst(179, 4, 9, 289, 30);
  Rectangle(249, 320, 320, 288);
  Burst(253, 3, 12, 289, 30);
  Rectangle(320, 320, 392, 288);
  Burst(321, 2, 18, 289, 30);
  Rectangle(393, 320, 464, 288);
  Burst(395, 1, 35, 289, 30);
  Rectangle(465, 320, 536, 288);

  Rectangle(104, 352, 536, 320);
  SetFillStyle(1, 15);
  // A seed that falls on white paints nothing, since white is also the colour the fill stops at.
  FloodFill(105, 321, 15);
  FloodFill(465, 321, 15);
  FloodFill(108, 350, 15);
  FloodFill(532, 335, 15);

  Box(7, 104, 392, 392, 353, 106, 390);
  // Covers rows 384 to 392 of the light grey box above it, so the order of the two matters.
  Box(8, 104, 416, 392, 384, 105, 385);
  Box(7, 465, 353, 536, 416, 473, 400);

  SetColor(15);
  Rectangle(103, 64, 537, 417);
  Circle(320, 240, 230);

  // A black triangle pointing down, and the centre line
  SetColor(0);
  // The corners run (311,319), (326,319), (319,351), (312,319). The last point misses the start by
  // one pixel but lies on the top edge, so the outline is closed and the fill cannot run out.
  MoveTo(311, 319);
  LineRel(15, 0);
  LineRel(-7, 32);
  LineRel(-7, -32);
  SetFillStyle(1, 0);
  FloodFill(320, 332, 0);
  Verticals({319, 320}, 192, 150);
  EndRasterPicture(640, 0, "640 x 480 Raster");
  CutAtCardEdges(640, 480);
}

void Svga::Raster800x600Picture() {
  StartRasterPicture(5);
  Frame(800, 600);

  SetColor(15);
  Verticals(41, 761, 36, 1, 598);
  Horizontals(27, 571, 32, 1, 798);

  static constexpr Svga::RowBox kColours[] = {
      {0, 39, 84, 41},     {1, 85, 129, 87},    {2, 130, 174, 132},  {3, 175, 219, 178},
      {4, 220, 264, 222},  {5, 265, 309, 279},  {6, 310, 355, 311},  {8, 356, 399, 358},
      {7, 356, 399, 358},  {8, 400, 445, 402},  {9, 446, 489, 448},  {10, 490, 534, 492},
      {11, 535, 580, 537}, {12, 581, 624, 583}, {13, 625, 670, 627}, {14, 671, 714, 672},
      {0, 714, 759, 716},  {15, 714, 759, 716}};
  BoxRow(92, 236, 94, kColours);

  static constexpr Svga::RowBox kGreys[] = {
      {8, 39, 169, 41},   {0, 170, 300, 191}, {3, 301, 499, 303}, {15, 301, 499, 303},
      {0, 500, 630, 502}, {7, 500, 630, 502}, {0, 629, 759, 631}, {15, 629, 759, 631}};
  BoxRow(236, 320, 238, kGreys);

  Box(0, 39, 320, 759, 390, 41, 322);
  SetColor(15);
  Burst(141, 5, 10, 320, 70);
  Burst(223, 4, 14, 320, 70);
  Burst(334, 3, 18, 320, 70);
  Burst(441, 2, 27, 320, 70);
  Burst(548, 1, 53, 320, 70);

  Box(0, 39, 390, 759, 435, 41, 392);
  Box(15, 39, 390, 759, 435, 41, 392);

  Box(0, 399, 235, 401, 408, 400, 237);
  SetColor(0);
  Line(384, 390, 415, 390);
  Line(384, 390, 400, 435);
  Line(415, 390, 400, 435);
  SetFillStyle(1, 0);
  // The centre bar reaches down to row 408 and parts the upper half of the triangle, so there is a
  // seed on either side of it.
  FloodFill(402, 400, 0);
  FloodFill(398, 400, 0);

  Box(0, 39, 435, 559, 480, 41, 437);
  Box(7, 39, 435, 559, 480, 41, 437);
  Box(8, 39, 529, 559, 480, 41, 527);
  Box(0, 559, 435, 759, 529, 561, 437);
  // Covers the right half of the black box, which stays black from 559 to 658.
  Box(8, 659, 435, 759, 529, 661, 437);

  SetColor(15);
  Circle(400, 300, 280);
  EndRasterPicture(800, 0, "800 x 600 Raster");
  CutAtCardEdges(800, 600);
}

void Svga::Raster1024x768Picture() {
  StartRasterPicture(6);
  Frame(1024, 768);

  SetColor(15);
  Verticals(27, 999, 36, 1, 766);
  Horizontals(36, 740, 32, 1, 1022);

  // Several neighbours share a column or two: colour 2 ends at 228 and colour 3 starts at 227, so
  // both columns show colour 3, painted later.
  static constexpr Svga::RowBox kColours[] = {
      {0, 57, 114, 59},    {1, 114, 170, 116},  {2, 171, 228, 172},  {3, 227, 284, 229},
      {4, 284, 342, 286},  {5, 341, 399, 343},  {6, 398, 456, 400},  {8, 456, 513, 462},
      {7, 456, 513, 462},  {8, 512, 572, 514},  {9, 571, 627, 573},  {10, 628, 684, 630},
      {11, 685, 741, 687}, {12, 742, 798, 744}, {13, 798, 855, 800}, {14, 855, 912, 857},
      {0, 912, 969, 914},  {15, 912, 969, 914}};
  BoxRow(104, 300, 106, kColours);

  static constexpr Svga::RowBox kGreys[] = {
      {8, 57, 228, 59},   {0, 228, 399, 230}, {3, 399, 627, 401}, {15, 399, 627, 401},
      {0, 628, 798, 630}, {7, 628, 798, 630}, {0, 799, 969, 801}, {15, 799, 969, 801}};
  BoxRow(300, 420, 303, kGreys);

  Box(0, 57, 420, 969, 508, 59, 422);
  SetColor(15);
  Burst(253, 5, 10, 420, 87);
  Burst(353, 4, 14, 420, 87);
  Burst(464, 3, 18, 420, 87);
  Burst(571, 2, 27, 420, 87);
  Burst(678, 1, 53, 420, 87);

  Box(0, 57, 508, 969, 568, 59, 510);
  Box(15, 57, 508, 969, 568, 59, 510);

  Box(0, 511, 300, 513, 508, 512, 422);
  SetColor(0);
  Line(495, 508, 529, 508);
  Line(495, 508, 512, 568);
  Line(529, 508, 512, 568);
  SetFillStyle(1, 0);
  FloodFill(497, 510, 0);

  Box(0, 57, 568, 709, 628, 59, 570);
  Box(7, 57, 568, 709, 628, 59, 570);
  Box(8, 57, 628, 709, 688, 59, 630);
  Box(0, 709, 568, 839, 688, 711, 570);
  Box(8, 839, 568, 969, 688, 841, 570);

  SetColor(15);
  Circle(512, 384, 372);
  EndRasterPicture(1024, 0, "1024 x 768 Raster");
  CutAtCardEdges(1024, 768);
}

// A test card like the 640 x 480 one; its caption and title come before its last two steps.
void Svga::Raster1280x1024Picture() {
  StartRasterPicture(7);
  Frame(1280, 1024);

  SetColor(15);
  // The grid runs past the screen and is cut there: the last column in view is 18 * 71 = 1278, and
  // 1349 lies outside.
  Verticals(71, 1349, 71, 1, 1024);
  Horizontals(72, 1092, 68, 1, 1280);

  Box(0, 1074, 136, 206, 888, 970, 138);

  Box(1, 968, 136, 856, 408, 965, 138);
  Box(4, 855, 136, 751, 408, 852, 138);
  Box(13, 750, 136, 642, 408, 747, 138);
  Box(2, 641, 136, 533, 408, 638, 138);
  Box(3, 532, 136, 424, 408, 529, 138);
  Box(14, 423, 136, 317, 408, 420, 138);
  Box(15, 316, 136, 207, 408, 314, 138);

  Box(0, 206, 547, 373, 408, 208, 545);
  Box(8, 374, 547, 539, 408, 376, 545);
  Box(15, 540, 547, 740, 408, 542, 545);
  Box(7, 741, 547, 911, 408, 743, 545);
  Box(7, 390, 548, 890, 615, 392, 560);
  Box(15, 912, 547, 1074, 408, 914, 545);
  Box(15, 206, 548, 389, 615, 210, 560);
  Box(15, 891, 548, 1074, 615, 892, 560);

  SetColor(15);
  Rectangle(206, 752, 1074, 685);
  // No fill style is set here, so the fill uses the one left by the white box before it. A box of
  // another colour put in between would change this field.
  FloodFill(892, 750, 15);

  Box(8, 206, 888, 740, 820, 210, 884);
  Box(7, 206, 753, 740, 819, 210, 755);
  Box(7, 912, 753, 1074, 888, 918, 755);

  Box(0, 639, 408, 641, 550, 640, 410);
  SetColor(0);
  // The corners run (623,549), (659,549), (639,613), (622,549), which closes the outline. The fill
  // is black because the centre bar was the last box painted.
  MoveTo(623, 549);
  LineRel(36, 0);
  LineRel(-20, 64);
  LineRel(-17, -64);
  FloodFill(624, 553, 0);

  EndRasterPicture(1280, 3, "1280 x 1024 Raster");

  // White must be set again after the caption. The bursts fill rows 616 to 684, between the fields
  // that end at 615 and start at 685, and their gaps show the black card area.
  SetColor(15);
  Burst(318, 8, 10, 616, 68);
  Burst(471, 6, 14, 616, 68);
  Burst(634, 4, 21, 616, 68);
  Burst(801, 1, 80, 616, 68);
  Circle(639, 511, 473);
  // Must stay last, since the grid and perhaps other strokes reach past the card and are taken
  // away here.
  CutAtCardEdges(1280, 1024);
}

}  // namespace svga
