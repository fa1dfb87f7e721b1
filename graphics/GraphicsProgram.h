#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graphics/PanelLayout.h"
#include "platform/console/Console.h"
#include "platform/console/NumberConversion.h"
#include "platform/kernel/Kernel.h"

namespace graphics {

using console::ParsedNumber;
using kernel::DetectCallback;
using kernel::DriverImage;

// The base of every program class: the graphics kernel contract and the console services under
// their own names, so that a picture reads as a sequence of SetColor, Rectangle, FloodFill ...
// Texts are UTF-8 here and reach the kernel and the text screen as CP437, cut to 255 characters.
class GraphicsProgram {
 public:
  GraphicsProgram(kernel::Kernel& kernel, console::Console& console)
      : kernel_(kernel), console_(console) {}

 protected:
  // Drivers, fonts and opening
  int InstallUserDriver(std::string_view name, DetectCallback detect) {
    return kernel_.InstallUserDriver(name, std::move(detect));
  }
  int RegisterBGIdriver(const DriverImage& image) { return kernel_.RegisterBGIdriver(image); }
  int RegisterBGIfont(std::span<const std::uint8_t> image) {
    return kernel_.RegisterBGIfont(image);
  }
  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) {
    kernel_.InitGraph(driver, mode, path);
  }
  int GraphResult() { return kernel_.GraphResult(); }
  std::string GraphErrorMsg(int code) const { return kernel_.GraphErrorMsg(code); }
  void CloseGraph() { kernel_.CloseGraph(); }
  void ClearDevice() { kernel_.ClearDevice(); }
  int GetMaxX() const { return kernel_.GetMaxX(); }
  int GetMaxY() const { return kernel_.GetMaxY(); }

  // Drawing
  void MoveTo(int x, int y) { kernel_.MoveTo(x, y); }
  void LineTo(int x, int y) { kernel_.LineTo(x, y); }
  void LineRel(int dx, int dy) { kernel_.LineRel(dx, dy); }
  void Line(int x1, int y1, int x2, int y2) { kernel_.Line(x1, y1, x2, y2); }
  // MoveTo (x, y), LineRel (0, dy) for every column of `groups` groups of `lit` columns, one
  // group every `period` pixels from firstX, drawn at once.
  void VerticalLineGroups(int firstX, int lit, int period, int groups, int y, int dy) {
    kernel_.VerticalLineGroups(firstX, lit, period, groups, y, dy);
  }
  void Rectangle(int x1, int y1, int x2, int y2) { kernel_.Rectangle(x1, y1, x2, y2); }
  void Circle(int x, int y, int radius) { kernel_.Circle(x, y, radius); }
  void PutPixel(int x, int y, int colour) { kernel_.PutPixel(x, y, colour); }
  void SetColor(int colour) { kernel_.SetColor(colour); }
  void SetLineStyle(int style, unsigned pattern, int thickness) {
    kernel_.SetLineStyle(style, pattern, thickness);
  }
  void SetFillStyle(int pattern, int colour) { kernel_.SetFillStyle(pattern, colour); }
  void FloodFill(int x, int y, int border) { kernel_.FloodFill(x, y, border); }
  void SetRGBPalette(int colour, int r, int g, int b) { kernel_.SetRGBPalette(colour, r, g, b); }
  void SetTextStyle(int font, int direction, int size) {
    kernel_.SetTextStyle(font, direction, size);
  }
  void SetUserCharSize(int multX, int divX, int multY, int divY) {
    kernel_.SetUserCharSize(multX, divX, multY, divY);
  }
  void OutTextXY(int x, int y, std::string_view text);
  // SetTextStyle (font, direction, size); on a panel the size grown with it (SetUserCharSize).
  void SetPanelTextStyle(int font, int direction, int size, const PanelLayout& layout);

  // A solid rectangular field: SetColor (c), Rectangle, SetFillStyle (1, c), FloodFill (seed, c).
  void PaintField(int x1, int y1, int x2, int y2, int colour, int seedX, int seedY);
  // A group of n periods of w lit and w dark one-pixel columns right of column `start`, each
  // lit column drawn as MoveTo (x, top), LineRel (0, height) in the drawing colour.
  void DrawBurst(int start, int width, int periods, int top, int height);
  // Vertical lines MoveTo (x, y), LineRel (0, dy) for x = firstX, firstX + step, ... up to
  // lastX, drawn at once (row by row: a grid's lines are far apart); nothing if step <= 0.
  void VerticalLines(int firstX, int lastX, int step, int y, int dy);

  // Console services
  std::uint8_t ReadKeyByte() { return console_.ReadKeyByte(); }
  bool KeyWaiting() { return console_.KeyWaiting(); }
  void SpeakerOn(int hz) { console_.SpeakerOn(hz); }
  void SpeakerOff() { console_.SpeakerOff(); }
  void WaitMs(int ms) { console_.WaitMs(ms); }
  void CountingLoop(int passes) { console_.CountingLoop(passes); }
  void SetTextMode(int mode) { console_.SetTextMode(mode); }
  void ClearTextScreen() { console_.ClearTextScreen(); }
  void PlaceCursor(int column, int row) { console_.PlaceCursor(column, row); }
  void WriteText(std::string_view text);
  void EndLine() { console_.EndLine(); }
  [[noreturn]] void ExitProgram(int code) { console_.ExitProgram(code); }
  std::string CommandWord(int n) const { return console_.CommandWord(n); }
  static ParsedNumber ParseNumber(std::string_view text) { return console::ParseNumber(text); }
  static std::string NumberText(long value, int width = 0, int maxLength = 255) {
    return console::NumberText(value, width, maxLength);
  }

 private:
  kernel::Kernel& kernel_;
  console::Console& console_;
  std::array<char, 255> textBuffer_{};
};

// The images the programs hold: stroked fonts and display drivers.
std::span<const std::uint8_t> TriplexFontImage();
std::span<const std::uint8_t> SmallFontImage();
std::span<const std::uint8_t> SansSerifFontImage();
std::span<const std::uint8_t> EuroFontImage();
const DriverImage& Oak16DriverImage();
const DriverImage& Vga16DriverImage();
const DriverImage& Vga256DriverImage();

}  // namespace graphics
