#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

namespace kernel {

// Columns left..right of rows top..bottom; empty when left > right or top > bottom.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  bool Empty() const { return left > right || top > bottom; }
  bool Meets(const PixelBox& other) const {
    return !Empty() && !other.Empty() && left <= other.right && other.left <= right &&
           top <= other.bottom && other.top <= bottom;
  }
  void Widen(const PixelBox& other) {
    if (other.Empty()) return;
    if (Empty()) {
      *this = other;
      return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
  }
  // The pixels strictly inside it.
  PixelBox Inside() const { return {left + 1, top + 1, right - 1, bottom - 1}; }
};

// What the kernel knows of the frame without reading it, so that fills on a plain ground need
// not look at the pixels: every pixel outside the drawn box has the ground colour, and the
// outline of the last rectangle (thin, on the screen) has its colour. Anything drawn elsewhere
// than through the kernel's rectangles and fills makes it forget that. Apart from it, the box each
// colour may be found in, since the frame was last of one colour: every drawing call tells the
// colour it draws with and where (anywhere, where it does not say), so that a fill bounded by a
// colour found nowhere inside its rectangle need not look at it either.
class KnownFrame {
 public:
  void Forget() { known_ = false; }
  // Every pixel of the frame has `colour`.
  void Uniform(std::uint8_t colour) {
    known_ = true;
    ground_ = colour;
    drawn_ = {};
    kept_ = false;
    placed_ = {};
    anywhere_ = {};
    anywhere_.set(colour);
  }
  // Pixels within `box` may now have `colour`.
  void Painted(std::uint8_t colour, const PixelBox& box) {
    if (anywhere_.test(colour)) return;
    if (placed_.test(colour)) {
      places_[colour].Widen(box);
    } else {
      places_[colour] = box;
      placed_.set(colour);
    }
  }
  void PaintedAnywhere(std::uint8_t colour) { anywhere_.set(colour); }
  // Whether no pixel of `box` has `colour`.
  bool Absent(std::uint8_t colour, const PixelBox& box) const {
    return !anywhere_.test(colour) && (!placed_.test(colour) || !places_[colour].Meets(box));
  }
  bool Blank() const { return known_ && ground_ == 0 && drawn_.Empty() && !kept_; }

  // The ground colour where every pixel of `box` has it.
  std::optional<std::uint8_t> GroundOf(const PixelBox& box) const {
    if (!known_ || drawn_.Meets(box) || (kept_ && outline_.Meets(box))) return std::nullopt;
    return ground_;
  }
  // The pixels of `box` may have changed.
  void Drawn(const PixelBox& box) {
    KeepOutlineAsDrawn();
    drawn_.Widen(box);
  }
  // The outline of `box` (thin, on the screen) now has `colour`.
  void Outline(const PixelBox& box, std::uint8_t colour) {
    KeepOutlineAsDrawn();
    if (!known_) return;
    outline_ = box;
    outlineColour_ = colour;
    kept_ = true;
  }
  // The inside of the kept outline, where a fill from (x, y) up to `border` covers it: the
  // outline has the border colour, the seed lies inside it, and the inside has only the ground
  // colour, which is not the border colour.
  std::optional<PixelBox> FillableArea(int x, int y, std::uint8_t border) const {
    if (!known_ || !kept_ || outlineColour_ != border || ground_ == border) return std::nullopt;
    const PixelBox inside = outline_.Inside();
    if (x < inside.left || x > inside.right || y < inside.top || y > inside.bottom ||
        drawn_.Meets(inside)) {
      return std::nullopt;
    }
    return inside;
  }

 private:
  void KeepOutlineAsDrawn() {
    if (kept_) drawn_.Widen(outline_);
    kept_ = false;
  }

  bool known_ = false;
  std::uint8_t ground_ = 0;
  PixelBox drawn_;
  PixelBox outline_;
  std::uint8_t outlineColour_ = 0;
  bool kept_ = false;
  // Where each colour may be: anywhere (all of them until the frame is first of one colour),
  // within its box where placed, else nowhere. The bit sets make a new frame cheap to start.
  std::bitset<256> anywhere_ = std::bitset<256>().set();
  std::bitset<256> placed_;
  std::array<PixelBox, 256> places_{};
};

}  // namespace kernel
