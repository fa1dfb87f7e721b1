#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/Screen.h"

namespace kernel {

// Iterative span flood fill: the 4-connected area of pixels not of the border colour around
// the seed takes the fill colour, whatever colours it held (the fill colour among them).
// Extra memory is bounded: a stamp per pixel, reserved when a mode opens, and a span stack of
// fixed size; seeds that do not fit on the stack are marked in the stamp map and picked up by
// a later sweep, so no fill ever allocates or recurses.
class FloodFiller {
 public:
  static constexpr std::size_t kStackCapacity = 4096;

  FloodFiller();
  // Reserves the stamp map for a screen of this size; called when a mode opens.
  void Prepare(int width, int height);
  void Fill(host::FrameBuffer& frame, int x, int y, std::uint8_t border, std::uint8_t fill);

 private:
  struct Seed {
    int x;
    int y;
  };
  bool Visited(std::size_t index) const { return stamps_[index] == filledStamp_; }
  void PushRuns(host::FrameBuffer& frame, int left, int right, int y, std::uint8_t border);
  void NextGeneration();

  std::vector<std::uint16_t> stamps_;
  std::uint16_t filledStamp_ = 0;
  std::uint16_t pendingStamp_ = 1;
  std::vector<Seed> stack_;
  bool overflowed_ = false;
};

}  // namespace kernel
