#pragma once

#include <cstdint>

#include "platform/host/Screen.h"

namespace kernel {

// Pixel access to the frame buffer with clipping at the screen edge. Coordinates may be any
// int: nothing outside the screen is touched and no arithmetic overflows.
class Raster {
 public:
  explicit Raster(host::FrameBuffer& frame) : frame_(frame) {}

  int Width() const { return frame_.width; }
  int Height() const { return frame_.height; }
  bool Inside(long x, long y) const {
    return x >= 0 && y >= 0 && x < frame_.width && y < frame_.height;
  }

  void Plot(long x, long y, std::uint8_t colour) {
    if (Inside(x, y)) frame_.pixels[Index(static_cast<int>(x), static_cast<int>(y))] = colour;
  }
  // Row y from x1 to x2 (either order), clipped.
  void HorizontalSpan(long x1, long x2, long y, std::uint8_t colour);
  // Column x from y1 to y2 (either order), clipped.
  void VerticalSpan(long x, long y1, long y2, std::uint8_t colour);
  // A one-pixel line from end point to end point (both set), clipped.
  void ThinLine(long x1, long y1, long x2, long y2, std::uint8_t colour);

  std::uint8_t* Row(int y) {
    return frame_.pixels.data() + static_cast<std::size_t>(y) * frame_.width;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) +
           static_cast<std::size_t>(x);
  }
  host::FrameBuffer& frame_;
};

}  // namespace kernel
