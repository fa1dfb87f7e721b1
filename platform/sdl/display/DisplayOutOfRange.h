#pragma once

#include <string>
#include <vector>

namespace sdl {

// --display=`display` beyond the monitors there are, with the monitors' names.
std::string DisplayOutOfRange(int display, const std::vector<std::string>& monitorNames);

}  // namespace sdl
