// Circle and frame, grid with ruler frame and circle, square grid, dots and the combination
// picture.
#include <array>

#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

// A field of the combination picture: painted in `first`, then in `second` if that is not
// `kNone`; a second seed for a field that a line of its own colour divides.
struct CombiField {
  static constexpr int kNone = -1;
  int x1, y1, x2, y2;
  int first;
  int second;
  int seedX, seedY;
  int seed2X = kNone;
  int seed2Y = kNone;
};

constexpr int kNone = CombiField::kNone;

// In painting order: fields painted later overwrite the shared edges of earlier ones.
constexpr std::array<CombiField, 25> kCombiFields{{
    {0, 0, 109, 60, 4, 0, 2, 2},
    {0, 60, 109, 120, 1, kNone, 2, 62},
    {0, 120, 109, 180, 4, kNone, 2, 122},
    {0, 180, 109, 240, 5, kNone, 2, 182},
    {0, 240, 109, 300, 2, kNone, 2, 242},
    {0, 300, 109, 360, 9, kNone, 2, 302},
    {0, 360, 109, 420, 14, kNone, 2, 362},
    {0, 420, 109, 480, 15, kNone, 2, 422, 62, 422},
    {533, 420, 639, 479, 4, 0, 638, 422},
    {533, 360, 639, 420, 1, kNone, 638, 362},
    {533, 300, 639, 360, 4, kNone, 638, 302},
    {533, 240, 639, 300, 5, kNone, 638, 242},
    {533, 180, 639, 240, 2, kNone, 638, 182},
    {533, 120, 639, 180, 9, kNone, 638, 122},
    {533, 60, 639, 120, 14, kNone, 638, 62},
    {533, 0, 639, 60, 15, kNone, 638, 2, 570, 2},
    {480, 0, 533, 180, 14, 13, 482, 2},
    {109, 0, 162, 180, 14, 3, 111, 2},
    {162, 0, 215, 180, 6, kNone, 164, 2},
    {215, 0, 268, 180, 8, kNone, 217, 2},
    {321, 0, 374, 180, 7, kNone, 323, 2},
    {268, 0, 321, 180, 10, kNone, 270, 2},
    {374, 0, 427, 180, 11, kNone, 376, 2},
    {427, 0, 480, 180, 12, kNone, 429, 2},
    {109, 180, 533, 300, 4, 0, 111, 182},
}};

}  // namespace

void VgaTest::CircleFramePicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  Rectangle(0, 0, GetMaxX(), GetMaxY() / 2);
  Rectangle(0, 0, GetMaxX() / 2, GetMaxY());
  Circle(GetMaxX() / 2, GetMaxY() / 2, GetMaxX() / 2 - GetMaxX() / 7);
}

void VgaTest::GridCirclePicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  Rectangle(26, 25, GetMaxX() - 25, GetMaxY() - 24);
  SetFillStyle(1, 15);
  FloodFill(1, 1, 15);

  SetColor(7);
  VerticalLines(26, 614, 42, 1, 479);
  for (int y = 25; y <= 455; y += 43) {
    MoveTo(1, y);
    LineRel(639, 0);
  }

  // Ruler cells, black, bounded by the light grey grid alone
  for (const int x : {36, 120, 204, 288, 324, 408, 492, 576}) {
    SetFillStyle(1, 0);
    FloodFill(x, 5, 7);
    SetFillStyle(1, 0);
    FloodFill(x, 478, 7);
  }
  for (const int y : {38, 124, 210, 264, 348, 432}) {
    SetFillStyle(1, 0);
    FloodFill(5, y, 7);
    SetFillStyle(1, 0);
    FloodFill(635, y, 7);
  }

  SetColor(15);
  Circle(GetMaxX() / 2, GetMaxY() / 2, GetMaxX() / 2 - GetMaxX() / 7);
}

void VgaTest::GridPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  VerticalLines(40, 600, 40, 1, 479);
  for (int y = 40; y <= 440; y += 40) {
    MoveTo(1, y);
    LineRel(639, 0);
  }
}

void VgaTest::PixelPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  for (int x = 5; x <= 635; x += 45) {
    for (int y = 0; y <= 440; y += 40) PutPixel(x, y, 15);
    PutPixel(x, 479, 15);
  }
}

void VgaTest::CombiPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  VerticalLines(56, 639, 53, 1, 479);
  for (int y = 60; y <= 420; y += 60) {
    MoveTo(1, y);
    LineRel(639, 0);
  }

  // Chessboard in the three bottom rows
  for (const int x : {175, 285, 395, 505}) {
    SetFillStyle(1, 15);
    FloodFill(x, 310, 15);
    SetFillStyle(1, 15);
    FloodFill(x, 478, 15);
  }
  for (const int x : {110, 220, 330, 440}) {
    SetFillStyle(1, 15);
    FloodFill(x, 363, 15);
  }

  for (const CombiField& f : kCombiFields) {
    PaintField(f.x1, f.y1, f.x2, f.y2, f.first, f.seedX, f.seedY);
    if (f.second != kNone) PaintField(f.x1, f.y1, f.x2, f.y2, f.second, f.seedX, f.seedY);
    if (f.seed2X != kNone) FloodFill(f.seed2X, f.seed2Y, f.first);
  }

  // Multiburst band inside the bottom field of the colour area
  SetColor(15);
  DrawBurst(109, 4, 14, 180, 120);
  DrawBurst(219, 3, 17, 180, 120);
  DrawBurst(320, 2, 27, 180, 120);
  DrawBurst(428, 1, 52, 180, 120);
}

}  // namespace vgatest
