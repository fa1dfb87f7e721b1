#pragma once

#include "platform/kernel/DriverImage.h"

namespace graphics {

// The texts of a picture laid out for a 1280 x 1024 screen, on a panel: a free-format screen
// wider than 1280 pixels. Their sizes and places grow with the panel by the smaller of its two
// ratios to 1280 x 1024, in quarter steps and never below 1, so that a caption covers as much of
// the panel as it does of a 1280 x 1024 monitor. On every other screen `onPanel` is false and a
// picture keeps its own rules.
struct PanelLayout {
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 1024;

  bool onPanel = false;
  int quarters = 4;  // the growth in quarters: 4 is 1:1

  // A length or place of the 1280 x 1024 layout, on the panel.
  int Of(int length) const { return length * quarters / 4; }
};

// Whether mode `mode` of `driver` is its free-format mode, whose size the display decides.
bool FreeFormatMode(const kernel::DriverImage& driver, int mode);

// The layout of a `width` x `height` screen opened in mode `mode` of `driver`.
PanelLayout PanelLayoutOf(const kernel::DriverImage& driver, int mode, int width, int height);

}  // namespace graphics
