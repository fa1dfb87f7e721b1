#include "platform/kernel/FloodFill.h"

#include <algorithm>

namespace kernel {

FloodFiller::FloodFiller() { stack_.reserve(kStackCapacity); }

void FloodFiller::Prepare(int width, int height) {
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (stamps_.size() < size) {
    stamps_.assign(size, 0);
    filledStamp_ = 0;
    pendingStamp_ = 1;
  }
}

void FloodFiller::NextGeneration() {
  // Stamps of earlier fills differ from the new pair; on wrap-around the map starts afresh.
  if (filledStamp_ >= 0xFFFC) {
    std::fill(stamps_.begin(), stamps_.end(), std::uint16_t{0});
    filledStamp_ = 0;
  }
  filledStamp_ = static_cast<std::uint16_t>(filledStamp_ + 2);
  pendingStamp_ = static_cast<std::uint16_t>(filledStamp_ + 1);
}

// Pushes one seed for every run of fillable pixels of row y between left and right.
void FloodFiller::PushRuns(host::FrameBuffer& frame, int left, int right, int y, std::uint8_t border) {
  if (y < 0 || y >= frame.height) return;
  const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
  const std::uint8_t* row = frame.pixels.data() + rowStart;
  int x = left;
  while (x <= right) {
    while (x <= right && (row[x] == border || Visited(rowStart + static_cast<std::size_t>(x)))) ++x;
    if (x > right) break;
    if (stack_.size() < kStackCapacity) {
      stack_.push_back({x, y});
    } else {
      stamps_[rowStart + static_cast<std::size_t>(x)] = pendingStamp_;
      overflowed_ = true;
    }
    while (x <= right && row[x] != border && !Visited(rowStart + static_cast<std::size_t>(x))) ++x;
  }
}

void FloodFiller::Fill(host::FrameBuffer& frame, int x, int y, std::uint8_t border, std::uint8_t fill) {
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return;
  if (frame.At(x, y) == border) return;
  Prepare(frame.width, frame.height);
  NextGeneration();
  const int width = frame.width;
  stack_.clear();
  stack_.push_back({x, y});
  overflowed_ = false;

  for (;;) {
    while (!stack_.empty()) {
      const Seed seed = stack_.back();
      stack_.pop_back();
      const std::size_t rowStart = static_cast<std::size_t>(seed.y) * static_cast<std::size_t>(width);
      std::uint8_t* row = frame.pixels.data() + rowStart;
      std::uint16_t* stamps = stamps_.data() + rowStart;
      if (row[seed.x] == border || stamps[seed.x] == filledStamp_) continue;
      int left = seed.x;
      while (left > 0 && row[left - 1] != border && stamps[left - 1] != filledStamp_) --left;
      int right = seed.x;
      while (right + 1 < width && row[right + 1] != border && stamps[right + 1] != filledStamp_) ++right;
      std::fill(row + left, row + right + 1, fill);
      std::fill(stamps + left, stamps + right + 1, filledStamp_);
      PushRuns(frame, left, right, seed.y - 1, border);
      PushRuns(frame, left, right, seed.y + 1, border);
    }
    if (!overflowed_) break;
    // Sweep for the seeds that did not fit on the stack.
    overflowed_ = false;
    for (std::size_t i = 0; i < stamps_.size() && i < frame.pixels.size(); ++i) {
      if (stamps_[i] != pendingStamp_) continue;
      if (stack_.size() == kStackCapacity) {
        overflowed_ = true;
        break;
      }
      stamps_[i] = 0;
      stack_.push_back({static_cast<int>(i % static_cast<std::size_t>(width)),
                        static_cast<int>(i / static_cast<std::size_t>(width))});
    }
  }
}

}  // namespace kernel
