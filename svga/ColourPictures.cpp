// The ten colour pictures. They are drawn in the mode of RequestedMode, that is in the
// resolution last chosen, and take every coordinate from GetMaxX and GetMaxY.
#include <algorithm>

#include "svga/Svga.h"

namespace svga {

// A grid of square cells centred on the screen.
void Svga::CentreGridPicture() {
  OpenGraphics(RequestedMode);
  SetColor(15);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  const int s = X / 16;
  const int m = X / 2;
  const int h = Y / 2;

  const auto vertical = [&](int x) {
    MoveTo(x, 0);
    LineRel(0, X);
  };
  vertical(m);
  for (int x = m + s; x <= X; x += s) vertical(x);
  for (int x = m - 1 - s; x >= 0; x -= s) vertical(x);

  const auto horizontal = [&](int y) {
    MoveTo(0, y);
    LineRel(X, 0);
  };
  horizontal(h);
  for (int y = h - 1 + s; y <= Y; y += s) horizontal(y);
  for (int y = h + 1 - s; y >= 0; y -= s) horizontal(y);

  SetColor(14);
  ResolutionCaption();
}

// A white band running down the screen until a key is waiting; the key stays for the key loop.
void Svga::RunningLinesPicture() {
  OpenGraphics(RequestedMode);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  SetColor(15);
  Rectangle(0, 0, X, Y);
  Rectangle(5, 5, X - 5, Y - 5);
  const graphics::PanelLayout panel = Panel();

  int a = X / 5;  // lead row, white
  int b = X / 8;  // trail row, black
  if (b > Y - 8) {
    // On a wide, low screen both rows would start below the band's way and wrap to 8 together
    // in the first pass, and the band would vanish: there it starts at the top, as high as it
    // is elsewhere but at most half the way.
    b = 8;
    a = 8 + std::min(X / 5 - X / 8, (Y - 16) / 2);
  }
  do {
    SetColor(15);
    MoveTo(8, a);
    LineRel(X - 15, 0);
    SetColor(0);
    MoveTo(8, b);
    LineRel(X - 15, 0);
    if (X < 799) WaitMs(5);
    ++a;
    ++b;
    if (a > Y - 8) {
      a = 8;
      SetColor(15);
      // This picture sets no text style (font 0 at size 1), except to grow it on a panel.
      if (panel.onPanel) SetPanelTextStyle(0, 0, 1, panel);
      OutTextXY(panel.Of(10), Y - Y / 2, CaptionText());
    }
    if (b > Y - 8) b = 8;
  } while (!KeyWaiting());
}

// The 16 colours as vertical bars with their names.
void Svga::ColourBarsPicture() {
  OpenGraphics(RequestedMode);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  const int w = X / 16;

  for (int k = 0; k <= 15; ++k) {
    int seedX = k * w + 3;
    int seedY = 3;
    if (k == 0) {
      seedX = 2;
      seedY = 1;
    } else if (k == 1 || k == 2 || k == 9) {
      seedX = k * w + 2;
    } else if (k == 7 || k == 8) {
      seedY = 1;
    }
    Box(k, k * w, 0, (k + 1) * w, Y, seedX, seedY);
  }
  ResolutionCaption();

  static constexpr std::string_view kColourNames[16] = {
      "black",    "blue",         "green",    "cyan",      "red",        "magenta",
      "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
      "lightred", "lightmagenta", "yellow",   "white"};
  const graphics::PanelLayout panel = Panel();
  SetColor(15);
  SetPanelTextStyle(2, 1, 5, panel);
  for (int k = 0; k <= 14; ++k) OutTextXY(k * w, panel.Of(30), kColourNames[k]);
  SetColor(0);
  OutTextXY(15 * w, panel.Of(30), kColourNames[15]);
}

// Four zones of vertical line groups, from four pixels wide at the left to single pixels.
void Svga::LineGroupsPicture() {
  OpenGraphics(RequestedMode);
  SetColor(15);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  const int q = X / 4;
  const auto line = [&](int x, int length) {
    MoveTo(x, 0);
    LineRel(0, length);
  };

  // `groups` groups of `lit` lines from x = first, one group every `period` pixels.
  const auto lines = [&](int first, int lit, int period, int groups, int length) {
    VerticalLineGroups(first, lit, period, groups, 0, length);
  };

  const int c1 = X / 32;
  lines(1, 4, 8, c1, Y);  // x = 8g + 1 .. 8g + 4
  lines(8 * c1, 4, 4, 1, Y);

  const int c2 = X / 24;
  lines(q + 1, 3, 6, c2, X);  // x = q + 6g + 1 .. q + 6g + 3
  line(q + 6 * c2 + 1, X);
  line(q + 6 * c2 + 2, X);

  const int c3 = X / 16;
  lines(2 * q + 1, 2, 4, c3, X);  // x = 2q + 4g + 1, 2q + 4g + 2
  line(2 * q + 4 * c3 + 1, X);
  line(2 * q + 4 * c3 + 1, X);

  const int c4 = X / 8;
  lines(3 * q + 1, 1, 2, c4, X);  // x = 3q + 2g + 1
  line(3 * q + 2 * c4 + 1, X);
  line(3 * q + 2 * c4 + 3, X);

  SetColor(12);
  ResolutionCaption();
}

// Single white dots every 16 pixels, the columns counted from the centre.
void Svga::DotGridPicture() {
  OpenGraphics(RequestedMode);
  SetColor(15);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  for (int y = 0; y <= Y; y += 16) {
    for (int x = X / 2; x <= X; x += 16) PutPixel(x, y, 15);
    for (int x = X / 2; x >= 0; x -= 16) PutPixel(x, y, 15);
  }
  ResolutionCaption();
}

// Seven steps of falling brightness; colours 1, 2 and 4 are turned into greys.
void Svga::GreyStepsPicture() {
  OpenGraphics(RequestedMode);
  const int X = GetMaxX();
  const int Y = GetMaxY();
  const int w = X / 7;
  SetRGBPalette(2, 5, 5, 5);
  SetRGBPalette(1, 30, 30, 30);
  SetRGBPalette(4, 55, 55, 55);

  Box(15, 0, 0, w, Y, 2, 2);
  Box(4, w, 0, 2 * w, Y, w + 2, 2);
  Box(7, 2 * w, 0, 3 * w, Y, 2 * w + 2, 2);
  Box(1, 3 * w, 0, 4 * w, Y, 3 * w + 2, 2);
  Box(8, 4 * w, 0, 5 * w, Y, 4 * w + 2, 2);
  Box(2, 5 * w, 0, 6 * w, Y, 5 * w + 2, 2);
  // The seed lies on the outline: the last step stays black inside a dark grey edge.
  Box(8, 6 * w, 0, 7 * w, Y, 6 * w, 2);
  ResolutionCaption();
}

void Svga::FullColourField(int colour, int captionColour, std::string_view word) {
  Box(colour, 0, 0, GetMaxX(), GetMaxY(), 2, 2);
  SetTextStyle(2, 0, 5);
  SetColor(captionColour);
  ResolutionCaption();
  const graphics::PanelLayout panel = Panel();
  OutTextXY(panel.Of(10), panel.Of(40), word);
}

void Svga::RedFieldPicture() {
  OpenGraphics(RequestedMode);
  ClearDevice();
  FullColourField(4, 11, "RED");
}

// The green, blue and white fields only clear the screen of the mode in use.
void Svga::GreenFieldPicture() {
  ClearDevice();
  FullColourField(2, 11, "GREEN");
}

void Svga::BlueFieldPicture() {
  ClearDevice();
  FullColourField(1, 11, "BLUE");
}

void Svga::WhiteFieldPicture() {
  ClearDevice();
  FullColourField(15, 7, "WHITE");
}

}  // namespace svga
