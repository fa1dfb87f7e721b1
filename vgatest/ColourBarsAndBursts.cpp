// Horizontal and vertical colour bars, the sixteen colours, the burst and the multiburst.
#include <array>
#include <string_view>

#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

// Paints colour bars and line patterns, mostly from constant tables of coordinates that the
// picture methods walk in order. Every picture sets RequestedMode and opens graphics first. Bars
// go through PaintField with a seed point inside them, and fine vertical lines through DrawBurst.
// Neighbouring bars share an edge coordinate and the later one paints over it, so the order of
// rows and calls matters.
struct Band {
  int from;  // first coordinate of the rectangle
  int to;    // last coordinate of the rectangle
  int colour;
  int seedX, seedY;
};

// Bands after the first take their seed 3 rows below their upper edge, as in 60 and 63. The last
// one ends at 480, one past the last screen row.
constexpr std::array<Band, 8> kHorizontalBands{{
    {0, 60, 15, 1, 1},
    {60, 120, 14, 2, 63},
    {120, 180, 9, 2, 123},
    {180, 240, 2, 2, 183},
    {240, 300, 5, 2, 243},
    {300, 360, 4, 2, 303},
    {360, 420, 1, 2, 363},
    {420, 480, 0, 2, 423},
}};

// Begins at 80, because the first bar is the white left over from the full-screen fill.
constexpr std::array<Band, 7> kVerticalBars{{
    {80, 160, 14, 82, 3},
    {160, 240, 9, 162, 3},
    {240, 320, 2, 242, 3},
    {320, 400, 5, 322, 3},
    {400, 480, 4, 402, 3},
    {480, 560, 1, 482, 3},
    {560, 640, 0, 562, 3},
}};

// The index is the colour number, so the order must not change.
constexpr std::array<std::string_view, 16> kColourNames{
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white",
};

struct VerticalBurstColumn {
  int start;
  int periods;
  std::array<int, 3> tops;
};

// Tops alternate between 0, 160, 320 and 80, 240, 400. The squares left free are those that
// kHorizontalBurstRows fills, which gives a checkerboard of vertical and horizontal lines.
constexpr std::array<VerticalBurstColumn, 6> kVerticalBurstColumns{{
    {0, 54, {0, 160, 320}},
    {110, 52, {80, 240, 400}},
    {215, 53, {0, 160, 320}},
    {322, 52, {80, 240, 400}},
    {427, 53, {0, 160, 320}},
    {534, 52, {80, 240, 400}},
}};

struct HorizontalBurstBlock {
  int left;
  int length;
};

struct HorizontalBurstRow {
  int top;
  std::array<HorizontalBurstBlock, 3> blocks;
};

constexpr std::array<HorizontalBurstRow, 6> kHorizontalBurstRows{{
    {0, {{{110, 104}, {322, 104}, {534, 104}}}},
    {80, {{{0, 108}, {216, 104}, {428, 104}}}},
    {160, {{{110, 104}, {322, 104}, {534, 104}}}},
    {240, {{{0, 108}, {216, 104}, {428, 104}}}},
    {320, {{{110, 104}, {322, 104}, {534, 104}}}},
    {400, {{{0, 108}, {216, 104}, {428, 104}}}},
}};

}  // namespace

void VgaTest::HorizontalColourBarsPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  for (const Band& b : kHorizontalBands) {
    PaintField(0, b.from, GetMaxX(), b.to, b.colour, b.seedX, b.seedY);
  }
}

void VgaTest::VerticalColourBarsPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  PaintField(0, 0, GetMaxX(), GetMaxY(), 15, 1, 1);
  for (const Band& b : kVerticalBars) {
    PaintField(b.from, 0, b.to, GetMaxY(), b.colour, b.seedX, b.seedY);
  }
}

void VgaTest::SixteenColourBarsPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  // The black bar is only outlined, since the opened screen is already black; the next bar then
  // paints over its right edge.
  Rectangle(0, 0, 40, 479);
  for (int k = 1; k <= 14; ++k) PaintField(40 * k, 0, 40 * k + 40, 479, k, 40 * k + 2, 3);
  // Drawn apart from the loop, whose formula would give 640 as the right edge, one column too far.
  PaintField(600, 0, 639, 479, 15, 602, 3);
  SetTextStyle(2, 1, 5);
  // Names in white, but black on the yellow and the white bar
  SetColor(15);
  for (int k = 0; k <= 15; ++k) {
    // Black stays set for bar 15 as well, which is the last.
    if (k == 14) SetColor(0);
    OutTextXY(10 + 40 * k, 15, kColourNames[static_cast<std::size_t>(k)]);
  }
}

void VgaTest::BurstPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  for (const VerticalBurstColumn& column : kVerticalBurstColumns) {
    for (const int top : column.tops) DrawBurst(column.start, 1, column.periods, top, 80);
  }
  for (const HorizontalBurstRow& row : kHorizontalBurstRows) {
    for (const HorizontalBurstBlock& block : row.blocks) {
      // Every second row gets a line: a block with top 80 has rows 81, 83 and so on to 159, 40
      // lines in all.
      for (int y = row.top + 1; y <= row.top + 79; y += 2) {
        MoveTo(block.left, y);
        LineRel(block.length, 0);
      }
    }
  }
}

void VgaTest::MultiburstPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  // Arguments are start, line width, periods, top and height. A period is a line and an equal gap,
  // so each group ends where the next begins: 21 * 8 = 168, 168 + 29 * 6 = 342, 342 + 42 * 4 =
  // 510, 510 + 65 * 2 = 640.
  DrawBurst(0, 4, 21, 0, 479);
  DrawBurst(168, 3, 29, 0, 479);
  DrawBurst(342, 2, 42, 0, 479);
  DrawBurst(510, 1, 65, 0, 479);
}

}  // namespace vgatest
