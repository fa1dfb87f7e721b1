#pragma once

#include <string_view>

namespace svga {

inline constexpr int kModeCount = 59;

// The card screen's line for a mode number 1 to 59: number, resolution and chipsets.
std::string_view ModeTableRow(int mode);

}  // namespace svga
