#pragma once

#include <algorithm>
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
// outline of the kept rectangle, drawn last, has its colour. Anything drawn elsewhere than
// through the kernel's rectangles and fills makes it forget.
class KnownFrame {
 public:
  void Forget() { known_ = false; }
  // Every pixel of the frame has `colour`.
  void Uniform(std::uint8_t colour) {
    known_ = true;
    ground_ = colour;
    drawn_ = {};
    outline_.reset();
  }
  bool Blank() const { return known_ && ground_ == 0 && drawn_.Empty() && !outline_; }

  // The ground colour where every pixel of `box` has it.
  std::optional<std::uint8_t> GroundOf(const PixelBox& box) const {
    if (!known_ || drawn_.Meets(box) || (outline_ && outline_->box.Meets(box))) {
      return std::nullopt;
    }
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
    if (known_) outline_ = {box, colour};
  }
  // The kept outline where a fill from (x, y) up to `border` covers exactly its inside: the
  // outline has the border colour, the seed lies strictly inside and every pixel inside has the
  // ground colour, which is not the border colour.
  std::optional<PixelBox> FillableOutline(int x, int y, std::uint8_t border) const {
    if (!known_ || !outline_ || outline_->colour != border || ground_ == border) {
      return std::nullopt;
    }
    const PixelBox inside = outline_->box.Inside();
    if (inside.Empty() || x < inside.left || x > inside.right || y < inside.top ||
        y > inside.bottom || drawn_.Meets(inside)) {
      return std::nullopt;
    }
    return outline_->box;
  }

 private:
  struct KeptOutline {
    PixelBox box;
    std::uint8_t colour;
  };

  void KeepOutlineAsDrawn() {
    if (!outline_) return;
    drawn_.Widen(outline_->box);
    outline_.reset();
  }

  bool known_ = false;
  std::uint8_t ground_ = 0;
  PixelBox drawn_;
  std::optional<KeptOutline> outline_;
};

}  // namespace kernel
