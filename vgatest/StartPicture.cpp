// The start test card, with the maker's logo and a text box on its first display.
#include <array>

#include "vgatest/ValuesPast.h"
#include "vgatest/VgaTest.h"

namespace vgatest {
namespace {

struct Block {
  int colour;
  int x1, y1, x2, y2;
  int seedX, seedY;
};

constexpr std::array<Block, 6> kUpperBlocks{{
    {14, 68, 68, 152, 197, 69, 138},
    {11, 152, 68, 236, 197, 153, 110},
    {2, 236, 68, 320, 197, 237, 110},
    {5, 320, 68, 404, 197, 321, 110},
    {4, 404, 68, 488, 197, 405, 110},
    {1, 488, 68, 572, 197, 489, 110},
}};

constexpr std::array<Block, 9> kLowerBlocks{{
    {13, 68, 326, 194, 369, 70, 328},
    {10, 194, 326, 320, 369, 196, 328},
    {11, 320, 326, 446, 369, 322, 328},
    {9, 446, 326, 572, 369, 448, 328},
    {0, 68, 370, 194, 412, 70, 372},
    {14, 194, 370, 278, 412, 196, 372},
    {4, 278, 370, 362, 412, 280, 372},
    {14, 362, 370, 446, 412, 364, 372},
    {0, 446, 370, 572, 412, 448, 372},
}};

// The block at x 362 to 404 is painted dark grey and then light grey, so that the light grey
// fill is not stopped by the white grid line inside it. The white block comes last.
constexpr std::array<Block, 12> kMiddleBlocks{{
    {2, 152, 197, 194, 283, 156, 199},
    {0, 68, 197, 110, 283, 69, 199},
    {1, 110, 197, 151, 283, 112, 199},
    {3, 194, 197, 236, 283, 196, 199},
    {4, 236, 197, 278, 283, 238, 199},
    {5, 278, 197, 320, 283, 285, 199},
    {6, 320, 197, 362, 283, 322, 199},
    {8, 362, 197, 404, 283, 364, 199},
    {7, 362, 197, 404, 283, 364, 199},
    {8, 404, 197, 446, 283, 406, 199},
    {9, 488, 197, 446, 283, 486, 199},
    {10, 488, 197, 530, 283, 489, 210},
}};

struct BorderCellLoop {
  int start;
  int step;
  int limit;
  bool alongTopAndBottom;  // seeds (c, 5) and (c, 478); otherwise (5, c) and (635, c)
};

constexpr std::array<BorderCellLoop, 4> kBorderCellLoops{{
    {-48, 84, 256, true},
    {240, 84, 640, true},
    {-48, 86, 200, false},
    {180, 84, 480, false},
}};

}  // namespace

void VgaTest::StartPictureGrid() {
  // Each value is drawn before it is compared, so one line beyond the screen is drawn too.
  VerticalLines(26, LastValuePast(26, 42, 639), 42, 1, 479);
  for (int y = 25;; y += 43) {
    MoveTo(1, y);
    LineRel(639, 0);
    if (y > 480) break;
  }
}

void VgaTest::StartPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);

  // White border band
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  Rectangle(26, 25, GetMaxX() - 25, GetMaxY() - 24);
  SetFillStyle(1, 15);
  FloodFill(1, 1, 15);

  SetColor(7);
  StartPictureGrid();

  // Black cells of the border band
  SetColor(0);
  for (const BorderCellLoop& loop : kBorderCellLoops) {
    int c = loop.start;
    do {
      c += loop.step;
      SetFillStyle(1, 0);
      if (loop.alongTopAndBottom) {
        FloodFill(c, 5, 7);
        FloodFill(c, 478, 7);
      } else {
        FloodFill(5, c, 7);
        FloodFill(635, c, 7);
      }
    } while (c <= loop.limit);
  }

  StartPictureGrid();  // in black

  // Light grey inner field
  SetColor(7);
  Rectangle(26, 25, GetMaxX() - 25, GetMaxY() - 24);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(1, 7);
  FloodFill(28, 27, 7);

  SetColor(15);
  StartPictureGrid();

  for (const Block& b : kUpperBlocks)
    PaintField(b.x1, b.y1, b.x2, b.y2, b.colour, b.seedX, b.seedY);

  // White bar with four gratings
  SetColor(15);
  Rectangle(68, 326, 572, 283);
  int x = 60;
  do {
    x += 42;
    SetFillStyle(1, 15);
    FloodFill(x, 324, 15);
  } while (x <= 522);
  SetColor(0);
  DrawBurst(68, 4, 16, 283, 42);
  DrawBurst(194, 3, 22, 283, 42);
  DrawBurst(320, 2, 32, 283, 42);
  DrawBurst(447, 1, 62, 283, 42);

  for (const Block& b : kLowerBlocks)
    PaintField(b.x1, b.y1, b.x2, b.y2, b.colour, b.seedX, b.seedY);

  for (const Block& b : kMiddleBlocks)
    PaintField(b.x1, b.y1, b.x2, b.y2, b.colour, b.seedX, b.seedY);
  // The white grid line at y = 240 divides the white block: two seeds.
  PaintField(530, 197, 572, 283, 15, 532, 260);
  FloodFill(532, 210, 15);

  SetColor(15);
  Circle(GetMaxX() / 2, GetMaxY() / 2, GetMaxX() / 2 - GetMaxX() / 7);

  if (StartPictureShown == 0) StartPictureLogoAndTextBox();
  StartPictureShown = 1;
}

void VgaTest::StartPictureLogoAndTextBox() {
  // Logo field and its yellow band
  PaintField(165, 116, 473, 200, 0, 194, 120);
  PaintField(170, 171, 468, 197, 14, 194, 174);

  // The maker's name, drawn sixteen times side by side to make it bold
  SetColor(14);
  SetTextStyle(9, 0, 6);
  SetUserCharSize(2, 1, 3, 4);
  for (const int y : {120, 121, 119, 118}) {
    for (int x = 187; x <= 190; ++x) OutTextXY(x, y, "TARVO");
  }

  // "ELECTRONIC" in black on the band, its I drawn as four lines
  SetTextStyle(2, 0, 1);
  SetUserCharSize(5, 1, 2, 1);
  SetColor(0);
  for (int y = 172; y <= 174; ++y) {
    for (int x = 183; x <= 185; ++x) OutTextXY(x, y, "ELECTRON");
  }
  for (int y = 172; y <= 174; ++y) {
    for (int x = 437; x <= 439; ++x) OutTextXY(x, y, "C");
  }
  for (int x = 425; x <= 428; ++x) Line(x, 192, x, 177);

  // Text box: red first, so that the light blue fill bounded by the thick white border alone
  // covers all of it. The thick lines stay in force for the rest of the picture.
  PaintField(40, 380, 600, 473, 4, 42, 382);
  SetColor(15);
  SetLineStyle(0, 1, 3);
  Rectangle(40, 380, 600, 473);
  SetFillStyle(1, 9);
  FloodFill(42, 382, 15);

  // Triplex is not registered: without its file the kernel falls back to the 8 x 8 font.
  SetTextStyle(1, 0, 5);
  SetColor(15);
  int y = 385;
  for (const std::string_view line : Texts.startBoxLines) {
    OutTextXY(45, y, line);
    y += 15;
  }
  SetColor(12);
  OutTextXY(Texts.startContinueX, 460, Texts.startContinueLine);
}

}  // namespace vgatest
