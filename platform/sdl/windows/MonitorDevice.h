#pragma once

#include <string>

namespace sdl {

// The GDI name of the monitor SDL calls `display` ("\\.\DISPLAY1"), the name the display
// settings and the display configuration know it by; empty when SDL does not know the display.
std::wstring MonitorDeviceName(int display);

}  // namespace sdl
