#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/host/Screen.h"

namespace kernel {

// Sets `count` pixels at `p`: short stretches by two overlapping stores of a word, which cost
// less than a call of memset; the glyphs of text are mostly runs of 1 to 16 pixels.
inline void SetPixels(std::uint8_t* p, std::size_t count, std::uint8_t colour) {
  if (count > 16) {
    std::memset(p, colour, count);
    return;
  }
  const std::uint64_t word = 0x0101010101010101ULL * colour;
  if (count >= 8) {
    std::memcpy(p, &word, 8);
    std::memcpy(p + count - 8, &word, 8);
  } else if (count >= 4) {
    const auto half = static_cast<std::uint32_t>(word);
    std::memcpy(p, &half, 4);
    std::memcpy(p + count - 4, &half, 4);
  } else {
    p[0] = colour;
    p[count / 2] = colour;
    p[count - 1] = colour;
  }
}

// Pixel access to the frame buffer with clipping at the screen edge. Coordinates may be any
// int: nothing outside the screen is touched and no arithmetic overflows. The frame keeps its
// size while a Raster draws on it.
class Raster {
 public:
  explicit Raster(host::FrameBuffer& frame)
      : pixels_(frame.pixels.data()), width_(frame.width), height_(frame.height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(long x, long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void Plot(long x, long y, std::uint8_t colour) {
    if (Inside(x, y)) pixels_[Index(static_cast<int>(x), static_cast<int>(y))] = colour;
  }
  // Row y from x1 to x2 (either order), clipped.
  void HorizontalSpan(long x1, long x2, long y, std::uint8_t colour);
  // Column x from y1 to y2 (either order), clipped.
  void VerticalSpan(long x, long y1, long y2, std::uint8_t colour);
  // The thin outline of the rectangle with corners (x1, y1) and (x2, y2), clipped: the one
  // writer of a rectangle's outline, for Rectangle and the fills that draw one.
  void Outline(long x1, long y1, long x2, long y2, std::uint8_t colour) {
    HorizontalSpan(x1, x2, y2, colour);
    VerticalSpan(x1, y1, y2, colour);
    VerticalSpan(x2, y1, y2, colour);
    HorizontalSpan(x1, x2, y1, colour);
  }
  // Columns x = firstX + period * g + j (g < groups, j < lit) from row y1 to y2 (either order),
  // clipped; period > 0. Drawn row by row: columns far apart pixel by pixel, closer ones
  // through `mask`, a scratch row of the screen's width.
  void ColumnGroups(long long firstX, long long lit, long long period, long long groups, long y1,
                    long y2, std::uint8_t colour, std::span<std::uint8_t> mask);
  // A one-pixel line from end point to end point (both set), clipped.
  void ThinLine(long x1, long y1, long x2, long y2, std::uint8_t colour);

  std::uint8_t* Row(int y) { return pixels_ + static_cast<std::size_t>(y) * Stride(); }

 private:
  std::size_t Stride() const { return static_cast<std::size_t>(width_); }
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * Stride() + static_cast<std::size_t>(x);
  }
  // ThinLine's walk over the steps first..last, with x (XMajor) or y as the major axis.
  template <bool XMajor>
  void WalkLine(long long first, long long last, long long majorStart, long long minorStart,
                int majorStep, int minorStep, long long offset, long long remainder,
                long long minor, long long major, std::uint8_t colour);

  // Copies, kept in locals by the loops: a byte store may alias anything, members included.
  std::uint8_t* pixels_;
  int width_;
  int height_;
};

}  // namespace kernel
