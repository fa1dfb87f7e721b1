/*
 * Draws lines, rectangles and fills into a plain byte-per-pixel frame, as the expected picture to
 * hold a kernel's drawing against. The line calls go through DrawLine, which picks one or three
 * ThinLine passes, and ThinLine sets its pixels through Plot, where clipping happens. FloodFill
 * and Ink write the frame directly instead. Open has to come first, since it sizes the frame and
 * resets the colours, thickness and position that the other calls read.
 */
#include "platform/kernel/tests/ReferenceDrawing.h"

#include <algorithm>
#include <climits>

namespace kernel::testing {
namespace {

__extension__ using Wide = __int128;  // products of two coordinates of any int size

int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

long long Sign(long long value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace

// The highest colour becomes the drawing and fill colour, so 16 colours give 15 and 256 give 255.
void ReferenceDrawing::Open(int width, int height, int colours) {
  width_ = width;
  height_ = height;
  colours_ = colours;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  state_ = State{};
  state_.colour = colours - 1;
  state_.fillColour = colours - 1;
}

// Clears the picture and the position only; colours, fill style and thickness stay as set.
void ReferenceDrawing::ClearDevice() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  state_.x = 0;
  state_.y = 0;
}

void ReferenceDrawing::Plot(long long x, long long y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

// Step i of n along the major axis lies floor((2 i m + n) / (2 n)) along the minor one (m its
// length): for every screen column (or row) the line crosses, its one pixel.
void ReferenceDrawing::ThinLine(long long x1, long long y1, long long x2, long long y2,
                                std::uint8_t colour) {
  const long long adx = x2 > x1 ? x2 - x1 : x1 - x2;
  const long long ady = y2 > y1 ? y2 - y1 : y1 - y2;
  // A single point has no major axis, and its length of 0 would be the divisor below.
  if (adx == 0 && ady == 0) return Plot(x1, y1, colour);
  const bool xMajor = adx >= ady;
  const long long major = xMajor ? adx : ady;
  const long long minor = xMajor ? ady : adx;
  const long long a1 = xMajor ? x1 : y1;
  const long long a2 = xMajor ? x2 : y2;
  const long long b1 = xMajor ? y1 : x1;
  const long long minorSign = xMajor ? Sign(y2 - y1) : Sign(x2 - x1);
  const long long limit = xMajor ? width_ : height_;
  // The range is cut to the screen first, so a line between far-off points costs no more steps
  // than the screen has columns or rows.
  for (long long a = std::max(0LL, std::min(a1, a2)); a <= std::min(limit - 1, std::max(a1, a2));
       ++a) {
    // Steps count from the first point, not the smaller coordinate, so a half rounds towards the
    // second point: (0,0) to (2,1) sets (1,1) in the middle, but (2,1) to (0,0) sets (1,0).
    const long long i = a > a1 ? a - a1 : a1 - a;
    const Wide offset = (Wide{2} * i * minor + major) / (Wide{2} * major);
    const Wide b = b1 + minorSign * offset;
    if (b < 0 || b >= (xMajor ? height_ : width_)) continue;
    if (xMajor) {
      Plot(a, static_cast<long long>(b), colour);
    } else {
      Plot(static_cast<long long>(b), a, colour);
    }
  }
}

// Thick lines are three thin ones, beside each other across the line's direction.
void ReferenceDrawing::DrawLine(long long x1, long long y1, long long x2, long long y2) {
  const std::uint8_t colour = ColourByte(state_.colour);
  if (state_.thickness != 3) return ThinLine(x1, y1, x2, y2, colour);
  // The same test as xMajor in ThinLine, ties included, so the copies lie across the axis it steps
  // along.
  const bool flat = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
  for (long long offset = -1; offset <= 1; ++offset) {
    if (flat) {
      ThinLine(x1, y1 + offset, x2, y2 + offset, colour);
    } else {
      ThinLine(x1 + offset, y1, x2 + offset, y2, colour);
    }
  }
}

void ReferenceDrawing::MoveTo(int x, int y) {
  state_.x = x;
  state_.y = y;
}

void ReferenceDrawing::LineTo(int x, int y) {
  DrawLine(state_.x, state_.y, x, y);
  MoveTo(x, y);
}

void ReferenceDrawing::LineRel(int dx, int dy) {
  // The sum is formed in 64 bits and held at the int limits: from x 2147483647 a dx of 1 stays
  // there instead of overflowing.
  LineTo(Saturated(static_cast<long long>(state_.x) + dx),
         Saturated(static_cast<long long>(state_.y) + dy));
}

void ReferenceDrawing::Line(int x1, int y1, int x2, int y2) { DrawLine(x1, y1, x2, y2); }

// Four sides as lines; thick ones also set the four outer corners.
void ReferenceDrawing::Rectangle(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
  // With corners 10,10 and 20,20 the top side covers rows 9 to 11 from x 10, the left side columns
  // 9 to 11 from y 10, so neither reaches (9,9).
  if (state_.thickness != 3) return;
  const std::uint8_t colour = ColourByte(state_.colour);
  const long long left = std::min(x1, x2) - 1LL;
  const long long right = std::max(x1, x2) + 1LL;
  const long long top = std::min(y1, y2) - 1LL;
  const long long bottom = std::max(y1, y2) + 1LL;
  for (const long long x : {left, right}) {
    for (const long long y : {top, bottom}) Plot(x, y, colour);
  }
}

void ReferenceDrawing::PutPixel(int x, int y, int colour) { Plot(x, y, ColourByte(colour)); }

void ReferenceDrawing::SetFillStyle(int pattern, int colour) {
  state_.fillPattern = pattern;
  state_.fillColour = ColourByte(colour);
}

// The 4-connected area of pixels not of the border colour around the seed, one pixel at a time.
void ReferenceDrawing::FloodFill(int x, int y, int border) {
  const std::uint8_t borderByte = ColourByte(border);
  const std::uint8_t fill = ColourByte(state_.fillPattern == 0 ? 0 : state_.fillColour);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* const pixels = pixels_.data();
  if (pixels[y * width_ + x] == borderByte) return;
  // Filled pixels still differ from the border colour, so without these marks neighbours would
  // queue each other without end.
  seen_.assign(pixels_.size(), 0);
  std::uint8_t* const seen = seen_.data();
  queue_.assign(1, y * width_ + x);
  seen[y * width_ + x] = 1;
  const auto visit = [&](int p) {
    if (seen[p] != 0 || pixels[p] == borderByte) return;
    seen[p] = 1;
    queue_.push_back(p);
  };
  // An index, not an iterator, because visit appends to queue_ and may move its storage.
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    const int p = queue_[next];
    const int px = p % width_;
    pixels[p] = fill;
    // The column tests keep the fill from wrapping: at width 320 pixel 319 ends row 0, and 320
    // already starts row 1.
    if (px + 1 < width_) visit(p + 1);
    if (px > 0) visit(p - 1);
    if (p + width_ < width_ * height_) visit(p + width_);
    if (p >= width_) visit(p - width_);
  }
}

void ReferenceDrawing::Ink(const std::vector<std::uint8_t>& ink) {
  const std::uint8_t colour = ColourByte(state_.colour);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    if (ink[i] != 0) pixels_[i] = colour;
  }
}

}  // namespace kernel::testing
