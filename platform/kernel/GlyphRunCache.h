#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/Screen.h"

namespace kernel {

// The pixels of a stroked font's glyphs at the few scales in use, kept relative to the glyph's
// anchor, so that text drawn again is copied instead of being stroked anew: a small glyph as a
// mask (its box, rows padded to whole 8-byte words, 0xFF where it sets a pixel, 0 elsewhere),
// which is written a word at a time without a branch per run; a larger one as row runs. A
// glyph's strokes set the same pixels wherever it stands (all its points move by whole pixels),
// and a clipped stroke sets exactly the unclipped stroke's pixels on the screen, so drawing the
// kept pixels clipped gives the same picture. Its memory is reserved on first use and fixed
// from then on: when the runs or masks fill it, everything kept is dropped and gathered again.
class GlyphRunCache {
 public:
  struct Run {
    std::int16_t row;
    std::int16_t left;
    std::int16_t right;
  };
  // Everything besides the glyph that decides its pixels: the scale's terms and the turn.
  struct Scale {
    std::array<long long, 7> terms{};
    bool turned = false;
    bool operator==(const Scale&) const = default;
  };
  // Glyphs whose points span more than this many pixels either way are not kept.
  static constexpr int kMaxExtent = 256;
  static constexpr std::size_t kRunCapacity = 16384;
  static constexpr std::size_t kScales = 16;
  // Glyphs up to this many mask bytes a row are kept as masks: up to two words a row always,
  // wider ones when their mask words are not many more than their runs.
  static constexpr int kMaxMaskStride = 64;
  static constexpr std::size_t kMaskCapacity = 128 * 1024;

  enum class State : std::uint8_t { Unknown, Runs, Mask, TooLarge };

  // A glyph as kept: its box relative to the anchor, and where its runs or mask lie.
  struct Glyph {
    std::uint32_t first = 0;  // of its runs or mask bytes
    std::uint16_t count = 0;  // runs
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    State state = State::Unknown;
  };

  // The slot of `scale`, taken over from the least recently chosen scale if it is not kept.
  std::size_t SlotFor(const Scale& scale);
  // The 256 glyphs of a slot, the same place until the slot is taken over.
  const Glyph* Glyphs(std::size_t slot) const { return slots_[slot].glyphs.data(); }
  State GlyphState(std::size_t slot, std::uint8_t code) const {
    return slots_[slot].glyphs[code].state;
  }
  std::span<const Run> Runs(std::size_t slot, std::uint8_t code) const;
  // A glyph kept as a mask: its box's rows from the top, MaskStride bytes apart (a multiple of
  // 8, at least the box's width).
  const std::uint8_t* Mask(std::size_t slot, std::uint8_t code) const {
    return masks_.data() + slots_[slot].glyphs[code].first;
  }
  static int MaskStride(int width) { return (width + 7) / 8 * 8; }
  // Where the masks start: a glyph's mask lies `first` bytes on. The same place for the
  // cache's life, as the store is reserved once and never grows.
  const std::uint8_t* Masks() const { return masks_.data(); }
  // The box relative to the anchor that holds all of a kept glyph's pixels.
  struct Box {
    int left;
    int top;
    int right;
    int bottom;
  };
  Box GlyphBox(std::size_t slot, std::uint8_t code) const {
    const Glyph& glyph = slots_[slot].glyphs[code];
    return {glyph.left, glyph.top, glyph.left + glyph.width - 1, glyph.top + glyph.height - 1};
  }
  void MarkTooLarge(std::size_t slot, std::uint8_t code);
  // A scratch frame of kMaxExtent x kMaxExtent pixels, all 0, with width and height set to the
  // glyph's box: the glyph is drawn into it in colour 1 before Keep.
  host::FrameBuffer& Scratch(int width, int height);
  // Takes the glyph's pixels from the scratch frame as a mask or runs, `offsetX` and `offsetY`
  // added, and leaves the scratch frame all 0 again; returns the glyph's state, TooLarge when
  // its runs would not fit the store.
  State Keep(std::size_t slot, std::uint8_t code, int offsetX, int offsetY);

 private:
  struct Slot {
    Scale scale;
    bool used = false;
    std::array<Glyph, 256> glyphs{};
  };
  void Reserve();
  void DropAll();

  std::array<Slot, kScales> slots_{};
  std::size_t nextSlot_ = 0;
  std::vector<Run> runs_;
  std::vector<std::uint8_t> masks_;
  host::FrameBuffer scratch_;
};

}  // namespace kernel
