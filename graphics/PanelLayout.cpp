#include "graphics/PanelLayout.h"

#include <algorithm>

namespace graphics {

PanelLayout PanelLayoutOf(const kernel::DriverImage& driver, int mode, int width, int height) {
  const bool freeFormat =
      mode >= 1 && mode <= driver.ModeCount() && driver.modes[mode - 1].FreeFormat();
  if (!freeFormat || width <= PanelLayout::kWidth) return {};
  const int quarters = std::min(4 * width / PanelLayout::kWidth, 4 * height / PanelLayout::kHeight);
  return {true, std::max(4, quarters)};
}

}  // namespace graphics
