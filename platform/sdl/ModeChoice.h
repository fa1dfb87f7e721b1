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

// The offered mode nearest to a picture of `width` x `height` that holds it: the smallest area
// that is at least as wide and as high; among modes of that size the desktop's refresh rate, else
// the highest. When none holds the picture, the largest offered mode. Nothing when none is
// offered.
std::optional<OfferedMode> ChooseMode(std::span<const OfferedMode> offered, int width, int height,
                                      int desktopRefreshHz);

}  // namespace sdl
