/*
 * Turns the helpers of a picture program into kernel and console calls. Both text paths convert
 * into the one textBuffer_, so a converted text lasts only until the next conversion. The panel
 * style and the line helpers work out their numbers first, then leave the drawing to the kernel.
 */
#include "graphics/GraphicsProgram.h"

#include <algorithm>
#include <numeric>

#include "platform/fonts/FontImages.h"
#include "platform/host/Cp437.h"
#include "platform/kernel/TextDrawing.h"

namespace graphics {

void GraphicsProgram::OutTextXY(int x, int y, std::string_view text) {
  kernel_.OutTextXY(x, y, host::Utf8ToCp437(text, textBuffer_));
}

void GraphicsProgram::SetPanelTextStyle(int font, int direction, int size,
                                        const PanelLayout& layout) {
  // The growth rounds down: at 6 quarters size 2 becomes 3 but size 1 stays 1, and size 0 is
  // raised to 1.
  if (font == 0) {
    // The 8 x 8 font grows by whole pixels only.
    SetTextStyle(font, direction, std::max(1, layout.Of(size)));
    return;
  }
  SetTextStyle(font, direction, size);
  if (!layout.onPanel || layout.quarters == 4) return;
  const kernel::SizeFactor factor = kernel::StrokeSizeFactor(size);
  // A factor of 4/3 at 6 quarters gives 24/12, reduced below to 2/1.
  int mult = factor.numerator * layout.quarters;
  int div = factor.denominator * 4;
  const int common = std::gcd(mult, div);
  mult /= common;
  div /= common;
  SetUserCharSize(mult, div, mult, div);
}

void GraphicsProgram::WriteText(std::string_view text) {
  console_.WriteText(host::Utf8ToCp437(text, textBuffer_));
}

// The drawing colour and fill style stay set afterwards.
void GraphicsProgram::PaintField(int x1, int y1, int x2, int y2, int colour, int seedX, int seedY) {
  SetColor(colour);
  SetFillStyle(kernel::kSolidFill, colour);
  // Rectangle and FloodFill in one pass over the rows.
  kernel_.RectangleAndFill(x1, y1, x2, y2, seedX, seedY, colour);
}

// Start 10, width 3 and 2 periods light columns 11 to 13 and 17 to 19.
void GraphicsProgram::DrawBurst(int start, int width, int periods, int top, int height) {
  VerticalLineGroups(start + 1, width, 2 * width, periods, top, height);
}

void GraphicsProgram::VerticalLines(int firstX, int lastX, int step, int y, int dy) {
  if (step <= 0 || firstX > lastX) return;
  // Widened before subtracting so that far-apart ends cannot overflow; 0 to 10 in steps of 4 gives
  // 3 lines.
  const long long lines = (static_cast<long long>(lastX) - firstX) / step + 1;
  VerticalLineGroups(firstX, 1, step, static_cast<int>(lines), y, dy);
}

std::span<const std::uint8_t> TriplexFontImage() { return fonts::TriplexImage(); }
std::span<const std::uint8_t> SmallFontImage() { return fonts::SmallImage(); }
std::span<const std::uint8_t> SansSerifFontImage() { return fonts::SansSerifImage(); }
std::span<const std::uint8_t> EuroFontImage() { return fonts::EuroImage(); }
const DriverImage& Oak16DriverImage() { return kernel::Oak16Driver(); }
const DriverImage& Vga16DriverImage() { return kernel::Vga16Driver(); }
const DriverImage& Vga256DriverImage() { return kernel::Vga256Driver(); }

}  // namespace graphics
