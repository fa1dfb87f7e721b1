/*
 * Keeps the pixels of glyphs per scale so that they can be looked up instead of drawn again.
 * SlotFor picks the slot of a scale; for a glyph not kept yet, Scratch hands out a blank frame to
 * draw into, and Keep turns it into a mask or runs and blanks it again. Glyphs of different scales
 * share the two stores and refer to them by offset, so emptying the stores must also reset every
 * glyph.
 */
#include "platform/kernel/GlyphRunCache.h"

#include <algorithm>

namespace kernel {

void GlyphRunCache::Reserve() {
  if (runs_.capacity() >= kRunCapacity) return;
  runs_.reserve(kRunCapacity);
  masks_.reserve(kMaskCapacity);
  scratch_.pixels.assign(static_cast<std::size_t>(kMaxExtent) * kMaxExtent, 0);
}

// The slots keep their scales, only their glyphs become Unknown, TooLarge marks included. Clearing
// a vector keeps its capacity, so the stores stay where they are.
void GlyphRunCache::DropAll() {
  runs_.clear();
  masks_.clear();
  for (Slot& slot : slots_) slot.glyphs.fill(Glyph{});
}

std::size_t GlyphRunCache::SlotFor(const Scale& scale) {
  for (std::size_t i = 0; i < kScales; ++i) {
    if (slots_[i].used && slots_[i].scale == scale) return i;
  }
  Reserve();
  // Slots are replaced in turn: a hit above does not move nextSlot_.
  const std::size_t i = nextSlot_;
  nextSlot_ = (nextSlot_ + 1) % kScales;
  // The old scale's runs stay in the store until it is dropped whole.
  slots_[i].scale = scale;
  slots_[i].used = true;
  slots_[i].glyphs.fill(Glyph{});
  return i;
}

std::span<const GlyphRunCache::Run> GlyphRunCache::Runs(std::size_t slot, std::uint8_t code) const {
  const Glyph& glyph = slots_[slot].glyphs[code];
  return std::span<const Run>(runs_).subspan(glyph.first, glyph.count);
}

void GlyphRunCache::MarkTooLarge(std::size_t slot, std::uint8_t code) {
  slots_[slot].glyphs[code].state = State::TooLarge;
}

host::FrameBuffer& GlyphRunCache::Scratch(int width, int height) {
  Reserve();
  scratch_.width = std::clamp(width, 0, kMaxExtent);
  scratch_.height = std::clamp(height, 0, kMaxExtent);
  return scratch_;
}

GlyphRunCache::State GlyphRunCache::Keep(std::size_t slot, std::uint8_t code, int offsetX,
                                         int offsetY) {
  const int width = scratch_.width;
  const int height = scratch_.height;
  std::uint8_t* pixels = scratch_.pixels.data();
  const auto runsOfRow = [&](const std::uint8_t* row, auto&& take) {
    for (int x = 0; x < width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end + 1 < width && row[end + 1] != 0) ++end;
      take(x, end);
      x = end + 1;
    }
  };
  std::size_t count = 0;
  for (int y = 0; y < height; ++y) {
    runsOfRow(pixels + static_cast<std::size_t>(y) * width, [&](int, int) { ++count; });
  }
  Glyph& glyph = slots_[slot].glyphs[code];
  // A glyph without pixels (the blank) is an empty mask.
  const int keptWidth = count == 0 ? 0 : width;
  const int keptHeight = count == 0 ? 0 : height;
  const int stride = MaskStride(keptWidth);
  const std::size_t maskBytes = static_cast<std::size_t>(stride) * keptHeight;
  // A 20 x 20 glyph has stride 24 and 480 mask bytes, which is 60 words, so it becomes a mask from
  // 30 runs on.
  const bool asMask = stride <= kMaxMaskStride && (stride <= 16 || maskBytes / 8 <= 2 * count);
  // More runs than the whole store holds would not fit even after a drop. Past this check the
  // count also fits its 16 bits.
  if (!asMask && count > kRunCapacity) {
    std::fill(pixels, pixels + static_cast<std::size_t>(width) * height, std::uint8_t{0});
    glyph.state = State::TooLarge;
    return glyph.state;
  }
  if (asMask ? masks_.size() + maskBytes > kMaskCapacity : runs_.size() + count > kRunCapacity) {
    DropAll();
  }
  // Read after the possible drop, so that the offset is 0 in an emptied store.
  glyph.first = static_cast<std::uint32_t>(asMask ? masks_.size() : runs_.size());
  glyph.count = static_cast<std::uint16_t>(asMask ? 0 : count);
  glyph.state = asMask ? State::Mask : State::Runs;
  glyph.left = static_cast<std::int16_t>(offsetX);
  glyph.top = static_cast<std::int16_t>(offsetY);
  glyph.width = static_cast<std::int16_t>(keptWidth);
  glyph.height = static_cast<std::int16_t>(keptHeight);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width;
    if (asMask) {  // nothing for an empty mask, whose stride is 0
      for (int x = 0; x < stride; ++x) {
        masks_.push_back(x < width && row[x] != 0 ? std::uint8_t{0xFF} : std::uint8_t{0});
      }
    } else {
      runsOfRow(row, [&](int left, int right) {
        runs_.push_back({static_cast<std::int16_t>(y + offsetY),
                         static_cast<std::int16_t>(left + offsetX),
                         static_cast<std::int16_t>(right + offsetX)});
      });
    }
    // Each row is blanked once read, since the next glyph counts any leftover pixel as its own.
    std::fill(row, row + width, std::uint8_t{0});
  }
  return glyph.state;
}

}  // namespace kernel
