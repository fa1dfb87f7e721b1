/*
 * Builds the message for a display number that has no monitor, listing the numbers that do, from
 * 0: two monitors, the second unnamed, give --display=0 "A", --display=1.
 */
#include "platform/sdl/display/DisplayOutOfRange.h"

namespace sdl {

std::string DisplayOutOfRange(int display, const std::vector<std::string>& monitorNames) {
  std::string text = "--display=" + std::to_string(display) + " is not there: ";
  if (monitorNames.empty()) return text + "no monitor found";
  text += monitorNames.size() == 1 ? "the only monitor is " : "the monitors are ";
  for (std::size_t n = 0; n < monitorNames.size(); ++n) {
    if (n > 0) text += ", ";
    text += "--display=" + std::to_string(n);
    if (!monitorNames[n].empty()) text += " \"" + monitorNames[n] + "\"";
  }
  return text;
}

}  // namespace sdl
