#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/Screen.h"

namespace kernel::testing {

// A plain model of the kernel's lines, rectangles, pixels and fills and of the drawing state
// they use, written for being plainly right rather than fast: a line sets, for every column
// (or row) of the screen along its major axis, the pixel its step there rounds to; a fill visits
// the area pixel by pixel. What it does not draw itself it takes over from a kernel.
class ReferenceDrawing {
 public:
  struct State {
    int colour = 15;
    int fillPattern = 1;
    int fillColour = 15;
    int thickness = 1;
    int x = 0;
    int y = 0;
  };

  // A mode opened: a blank frame of its size, the state reset.
  void Open(int width, int height, int colours);
  // The frame as a kernel drew it, for calls the model does not draw.
  void TakeFrame(const host::FrameBuffer& frame) { pixels_ = frame.pixels; }

  void ClearDevice();
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void LineRel(int dx, int dy);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void PutPixel(int x, int y, int colour);
  void SetColor(int colour) { state_.colour = ColourByte(colour); }
  void SetLineStyle(int thickness) { state_.thickness = thickness == 3 ? 3 : 1; }
  void SetFillStyle(int pattern, int colour);
  void FloodFill(int x, int y, int border);
  // Sets every pixel of `ink` (a frame of the screen's size) that is not 0 in the drawing colour.
  void Ink(const std::vector<std::uint8_t>& ink);

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  const State& DrawingState() const { return state_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::uint8_t ColourByte(int colour) const {
    return static_cast<std::uint8_t>(colour & (colours_ == 256 ? 0xFF : 0x0F));
  }
  void Plot(long long x, long long y, std::uint8_t colour);
  void ThinLine(long long x1, long long y1, long long x2, long long y2, std::uint8_t colour);
  void DrawLine(long long x1, long long y1, long long x2, long long y2);

  int width_ = 0;
  int height_ = 0;
  int colours_ = 16;
  std::vector<std::uint8_t> pixels_;
  State state_;
  std::vector<int> queue_;
  std::vector<std::uint8_t> seen_;
};

}  // namespace kernel::testing
