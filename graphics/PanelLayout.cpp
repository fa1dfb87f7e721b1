/*
 * Decides whether a screen counts as a panel and how far its texts grow.
 */
#include "graphics/PanelLayout.h"

#include <algorithm>

namespace graphics {

bool FreeFormatMode(const kernel::DriverImage& driver, int mode) {
  return mode >= 1 && mode <= driver.ModeCount() &&
         driver.modes[static_cast<std::size_t>(mode - 1)].FreeFormat();
}

PanelLayout PanelLayoutOf(const kernel::DriverImage& driver, int mode, int width, int height) {
  if (!FreeFormatMode(driver, mode) || width <= PanelLayout::kWidth) return {};
  // 2560 x 1440 gives min(8, 5) = 5 quarters; a low, wide screen stays at 4.
  const int quarters = std::min(4 * width / PanelLayout::kWidth, 4 * height / PanelLayout::kHeight);
  return {true, std::max(4, quarters)};
}

}  // namespace graphics
