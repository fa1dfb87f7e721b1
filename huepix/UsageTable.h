#pragma once

#include <array>
#include <string_view>

namespace huepix {

inline constexpr std::size_t kUsageLineCount = 21;

// The lines of the usage screen shown when the command line holds no mode number.
const std::array<std::string_view, kUsageLineCount>& UsageLines();

}  // namespace huepix
