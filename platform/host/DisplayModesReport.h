#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/host/DisplayModes.h"

namespace host {

enum class ModeFit {
  Native,       // the display runs at the picture's own size: one pixel per pixel
  WholeFactor,  // each pixel as a square of k x k display pixels
  Stretched,    // spread over the area by nearest neighbour, unevenly
  Centred,      // one pixel per pixel in a larger mode, black around it
};

struct ModeFitting {
  ModeFit fit = ModeFit::Stretched;
  int factor = 1;  // k for WholeFactor
};

// How a picture comes out when shown as `showing` says.
ModeFitting FitOf(PictureSize picture, const PictureShowing& showing);

// The text of --list-modes: the display's offered modes, then one line for each mode number of
// the driver (its size, and whether it is shown natively, by whole-factor scaling or only
// stretched). `showings` of `modes` belong to `driverModes`, mode n at index n - 1; a driver
// mode of 0 x 0 is a free-format one, shown at the display's `freeFormat` size.
std::string DisplayModesReport(std::string_view driverName,
                               std::span<const PictureSize> driverModes, const DisplayModes& modes);

}  // namespace host
