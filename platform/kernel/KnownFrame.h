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

// Where a fill may go when the kernel knows the frame: the inside of `outline`, less `hole` (a
// rectangle with its outline, inside it and clear of its sides) where the hole is not empty.
struct FillArea {
  PixelBox outline;
  PixelBox hole;
};

// What the kernel knows of the frame without reading it, so that fills on a plain ground need
// not look at the pixels: every pixel outside the drawn box has the ground colour, and the
// outlines of the last two rectangles (thin, on the screen) have their colours, the later one's
// where they cross. Anything drawn elsewhere than through the kernel's rectangles and fills
// makes it forget that. Apart from it, the box each colour may be found in, since the frame was
// last of one colour: every drawing call tells the colour it draws with and where (anywhere,
// where it does not say), so that a fill bounded by a colour found nowhere inside its rectangle
// need not look at it either.
class KnownFrame {
 public:
  void Forget() { known_ = false; }
  // Every pixel of the frame has `colour`.
  void Uniform(std::uint8_t colour) {
    known_ = true;
    ground_ = colour;
    drawn_ = {};
    kept_ = 0;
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
  bool Blank() const { return known_ && ground_ == 0 && drawn_.Empty() && kept_ == 0; }

  // The ground colour where every pixel of `box` has it.
  std::optional<std::uint8_t> GroundOf(const PixelBox& box) const {
    if (!known_ || drawn_.Meets(box)) return std::nullopt;
    for (int k = 0; k < kept_; ++k) {
      if (outlines_[k].box.Meets(box)) return std::nullopt;
    }
    return ground_;
  }
  // The pixels of `box` may have changed.
  void Drawn(const PixelBox& box) {
    while (kept_ > 0) KeepOldestOutlineAsDrawn();
    drawn_.Widen(box);
  }
  // The outline of `box` (thin, on the screen) now has `colour`.
  void Outline(const PixelBox& box, std::uint8_t colour) {
    if (kept_ == kKept) KeepOldestOutlineAsDrawn();
    if (known_) outlines_[kept_++] = {box, colour};
  }
  // Whether FillableArea may find an area: the ground is known and outlines are kept.
  bool KeepsOutlines() const { return known_ && kept_ > 0; }
  // The area a fill from (x, y) up to `border` covers, where the kept outlines tell it: the
  // inside of the innermost kept outline of the border colour around the seed, which nothing
  // else crosses, less a kept outline of the border colour inside it with a pixel to spare all
  // round (so that the area around it is one). The ground colour is not the border colour.
  std::optional<FillArea> FillableArea(int x, int y, std::uint8_t border) const {
    if (!known_ || ground_ == border) return std::nullopt;
    const auto holds = [x, y](const PixelBox& box) {
      return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
    };
    const KeptOutline* around = nullptr;
    for (int k = 0; k < kept_; ++k) {
      const KeptOutline& o = outlines_[k];
      if (o.colour != border || !holds(o.box.Inside())) continue;
      if (around == nullptr || Within(o.box, around->box.Inside())) {
        around = &o;
      } else if (!Within(around->box, o.box.Inside())) {
        return std::nullopt;  // two outlines crossing around the seed
      }
    }
    if (around == nullptr) return std::nullopt;
    const PixelBox inside = around->box.Inside();
    if (inside.Empty() || drawn_.Meets(inside)) return std::nullopt;
    FillArea area{around->box, {}};
    for (int k = 0; k < kept_; ++k) {
      const KeptOutline& o = outlines_[k];
      if (&o == around || !o.box.Meets(around->box) || Within(around->box, o.box.Inside())) {
        continue;  // wholly outside the area's outline, or wholly around it
      }
      if (!Within(o.box, inside)) return std::nullopt;  // it may cross the outline
      // Inside: of another colour it is filled over like the ground; of the border colour it
      // is a hole, which the seed must not be on.
      if (o.colour != border) continue;
      if (holds(o.box) || !Within(o.box, inside.Inside())) return std::nullopt;
      area.hole = o.box;
    }
    return area;
  }

 private:
  struct KeptOutline {
    PixelBox box;
    std::uint8_t colour = 0;
  };
  static constexpr int kKept = 2;

  // Whether every pixel of `inner` (not empty) lies in `outer`.
  static bool Within(const PixelBox& inner, const PixelBox& outer) {
    return !inner.Empty() && inner.left >= outer.left && inner.right <= outer.right &&
           inner.top >= outer.top && inner.bottom <= outer.bottom;
  }

  void KeepOldestOutlineAsDrawn() {
    drawn_.Widen(outlines_[0].box);
    for (int k = 1; k < kept_; ++k) outlines_[k - 1] = outlines_[k];
    --kept_;
  }

  bool known_ = false;
  std::uint8_t ground_ = 0;
  PixelBox drawn_;
  std::array<KeptOutline, kKept> outlines_{};
  int kept_ = 0;
  // Where each colour may be: anywhere (all of them until the frame is first of one colour),
  // within its box where placed, else nowhere. The bit sets make a new frame cheap to start.
  std::bitset<256> anywhere_ = std::bitset<256>().set();
  std::bitset<256> placed_;
  std::array<PixelBox, 256> places_{};
};

}  // namespace kernel
