// Grey scale, brightness, checkerboard, jump signal, white levels, dark screen, high voltage,
// the three colour fields and the running bar.
#include <cstdint>
#include <string>

#include "vgatest/ValuesPast.h"
#include "vgatest/VgaTest.h"

namespace vgatest {

// Draws full-screen test pictures, each of which sets RequestedMode, opens graphics and then
// paints. Most areas are made by drawing a closed outline and flood filling up to its colour, so
// outlines must be complete before the fill starts. Grey levels come from reprogramming palette
// entries after graphics are open. Still pictures return as soon as they are drawn, while the
// brightness and running bar pictures loop until a key waits. WhiteToggle is the one value here
// that carries over from one call of a picture to the next and changes what it shows.
void VgaTest::GreyScalePicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetRGBPalette(2, 5, 5, 5);
  SetRGBPalette(1, 30, 30, 30);
  SetRGBPalette(4, 55, 55, 55);
  PaintField(0, 0, 91, 479, 15, 2, 2);
  PaintField(92, 0, 183, 479, 4, 94, 2);
  PaintField(184, 0, 274, 479, 7, 186, 2);
  PaintField(275, 0, 365, 479, 1, 277, 2);
  PaintField(366, 0, 456, 479, 8, 368, 2);
  PaintField(457, 0, 547, 479, 2, 459, 2);
  // Black stripe inside a dark grey outline; column 639 stays black.
  SetColor(8);
  Rectangle(548, 0, 638, 479);
  SetColor(0);
  Rectangle(548, 1, 637, 478);
  SetFillStyle(1, 0);
  FloodFill(550, 2, 0);
}

// The screen is filled once with colour 1, and after that only the palette entry of that colour
// changes. The whole field therefore changes brightness without being repainted.
void VgaTest::BrightnessPicture() {
  RequestedMode = 1;
  OpenGraphics(RequestedMode);
  std::int16_t level = 0;
  SetColor(1);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(1, 1);
  FloodFill(2, 2, 1);
  std::string text;  // at most 3 characters: no allocation
  for (;;) {
    SetRGBPalette(1, level, level, level);
    SetColor(4);
    text = NumberText(level, 0, 3);
    OutTextXY(10, 10, text);
    level = static_cast<std::int16_t>(level + 1);
    // Palette components end at 63, so the level starts again at 0. A full sweep is 64 steps of
    // 100 ms, about 6.4 seconds plus drawing time.
    if (level > 63) level = 0;
    WaitMs(100);
    SetColor(14);
    OutTextXY(10, 10, text);
    // Asked at the end of the pass, so level 0 is shown for its 100 ms even if a key is already
    // waiting.
    if (KeyWaiting()) return;
  }
}

void VgaTest::CrosshatchPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  // The grid has the colour at which the fills below stop. A gap in a line would let a fill run
  // into the neighbouring square.
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  VerticalLines(40, LastValuePast(40, 40, 639), 40, 1, 479);
  ForValuesPast(40, 40, 480, [&](int y) {
    MoveTo(1, y);
    LineRel(639, 0);
  });
  SetColor(15);
  // Even columns and rows, then odd columns and rows; the seeds at x = 658 are off the screen.
  ForValuesPast(2, 82, 580, [&](int x) {
    SetFillStyle(1, 15);
    for (int y = 10; y <= 410; y += 80) FloodFill(x, y, 15);
  });
  // Seeds 76, 156 and so on to 636 fall in the odd columns, and rows 50 to 450 in the odd rows.
  ForValuesPast(76, 80, 580, [&](int x) {
    SetFillStyle(1, 15);
    for (int y = 50; y <= 450; y += 80) FloodFill(x, y, 15);
  });
}

void VgaTest::JumpSignalPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  // The division drops the remainder: 479 / 2 is 239, so the filled upper half covers rows 0 to
  // 239.
  Rectangle(0, 0, GetMaxX(), GetMaxY() / 2);
  SetFillStyle(1, 15);
  FloodFill(1, 1, 15);
}

void VgaTest::WhiteLevelsPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  // No pixel has colour 4 before the fill, so it covers the whole screen, outline included.
  if (WhiteToggle == 0) {
    // Switched before drawing, so the next call takes the other branch. The two alternate between
    // palette level 63 and level 45 for the same colour 4.
    WhiteToggle = 1;
    SetColor(1);
    SetRGBPalette(4, 63, 63, 63);
    Rectangle(0, 0, 639, 479);
    SetFillStyle(1, 4);
    FloodFill(1, 20, 4);
    SetTextStyle(2, 0, 6);
    SetColor(1);
    OutTextXY(20, 17, Texts.white100Label);
  } else {
    WhiteToggle = 0;
    SetRGBPalette(4, 45, 45, 45);
    Rectangle(0, 0, 639, 479);
    SetFillStyle(1, 4);
    FloodFill(1, 20, 4);
    SetTextStyle(2, 0, 6);
    SetColor(1);
    OutTextXY(20, 17, Texts.white80Label);
  }
}

void VgaTest::DarkScreenPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(0);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  SetFillStyle(1, 0);
  FloodFill(1, 1, 0);
  SetTextStyle(2, 0, 6);
  SetColor(4);
  OutTextXY(20, 17, Texts.blackLabel);
}

void VgaTest::HighVoltagePicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, GetMaxX(), GetMaxY());
  VerticalLines(32, LastValuePast(32, 36, 639), 36, 1, 479);
  ForValuesPast(37, 34, 480, [&](int y) {
    MoveTo(1, y);
    LineRel(639, 0);
  });
  // Dark grey first covers the grid lines inside the field, so the white fill covers it all.
  PaintField(104, 71, GetMaxX() - 103, GetMaxY() - 68, 8, 114, 363);
  // The field's edges lie on grid lines: x = 32 + 2 * 36 = 104 and 32 + 14 * 36 = 536, y = 37 + 34
  // = 71 and 37 + 11 * 34 = 411. Changing a grid step means changing these too.
  PaintField(104, 71, GetMaxX() - 103, GetMaxY() - 68, 15, 114, 363);
  SetColor(1);
  OutTextXY(110, 90, Texts.highVoltageLabel);
}

// The word is written after the fill, which would otherwise paint over it.
void VgaTest::ColourField(int colour, std::string_view word) {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  PaintField(0, 0, 639, 479, colour, 2, 2);
  SetColor(15);
  SetTextStyle(2, 0, 9);
  OutTextXY(20, 20, word);
}

void VgaTest::GreenFieldPicture() { ColourField(2, Texts.greenWord); }
void VgaTest::RedFieldPicture() { ColourField(4, Texts.redWord); }
void VgaTest::BlueFieldPicture() { ColourField(1, Texts.blueWord); }

void VgaTest::RunningBarPicture() {
  RequestedMode = 4;
  OpenGraphics(RequestedMode);
  SetColor(15);
  Rectangle(0, 0, 639, 479);
  Rectangle(5, 5, 634, 474);
  // Each pass paints one white row at lead and blanks one at tail, so the bar moves without being
  // redrawn. It starts as a single row at 90 and grows until tail reaches 90; from then on it is
  // 82 rows high.
  std::int16_t lead = 90;
  std::int16_t tail = 8;
  for (;;) {
    SetColor(15);
    MoveTo(8, lead);
    LineRel(623, 0);
    SetColor(0);
    MoveTo(8, tail);
    LineRel(623, 0);
    lead = static_cast<std::int16_t>(lead + 1);
    tail = static_cast<std::int16_t>(tail + 1);
    // Both rows wrap at the same limits, so their distance holds while the bar is split between
    // bottom and top. Rows 8 to 473 stay clear of the inner frame at 5 and 474.
    if (lead > 473) lead = 8;
    if (tail > 473) tail = 8;
    if (KeyWaiting()) return;
  }
}

}  // namespace vgatest
