#pragma once

#include <algorithm>

namespace host {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The free-format modes (VGA16 20, VGA256 26) have no size of their own: they open at the size
// the host gives them, the display's own size on a display, --size headless and in the export.
inline constexpr PictureSize kDefaultFreeFormatSize{1152, 864};
inline constexpr PictureSize kSmallestFreeFormatSize{320, 200};
inline constexpr PictureSize kLargestFreeFormatSize{7680, 4320};

constexpr bool FreeFormatSizeAllowed(PictureSize size) {
  return size.width >= kSmallestFreeFormatSize.width &&
         size.height >= kSmallestFreeFormatSize.height &&
         size.width <= kLargestFreeFormatSize.width && size.height <= kLargestFreeFormatSize.height;
}

// The largest allowed size within `available` (a display larger than the bound shows the
// picture centred), and never below the smallest.
constexpr PictureSize FreeFormatSizeWithin(PictureSize available) {
  return {
      std::clamp(available.width, kSmallestFreeFormatSize.width, kLargestFreeFormatSize.width),
      std::clamp(available.height, kSmallestFreeFormatSize.height, kLargestFreeFormatSize.height)};
}

}  // namespace host
