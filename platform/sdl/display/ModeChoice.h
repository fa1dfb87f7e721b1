#pragma once

#include <optional>
#include <span>

namespace sdl {

// A display mode as the display offers it.
struct OfferedMode {
  int width = 0;
  int height = 0;
  int refreshHz = 0;  // 0 when unknown
  friend bool operator==(const OfferedMode&, const OfferedMode&) = default;
};

// The offered mode for a picture of `width` x `height`, in this order of preference:
// 1. a mode of exactly the picture's size (the monitor receives the picture as it is made);
// 2. the smallest 4:3 mode that holds it;
// 3. the smallest mode whose centred 4:3 area holds it;
// 4. the largest mode.
// Modes of other shapes than 4:3 are never used for a smaller picture, because a monitor shows
// them at its full size and would distort the 4:3 area within. Among modes of one size the
// desktop's refresh rate counts first, then the highest. Nothing when none is offered.
std::optional<OfferedMode> ChooseMode(std::span<const OfferedMode> offered, int width, int height,
                                      int desktopRefreshHz);

}  // namespace sdl
