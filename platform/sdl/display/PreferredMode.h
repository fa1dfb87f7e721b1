#pragma once

#include <optional>

#include "platform/sdl/display/ModeChoice.h"

namespace sdl {

// The mode the monitor of SDL's `display` says it prefers (a panel's native resolution), where
// the display system tells it: on X11 the RandR output's first preferred mode. Nothing where it
// is not known. Asks the X server anew; a full-screen window that switches the monitor asks
// its own RandR output instead (X11FullScreen::PreferredMode). Each display system answers it in
// its own folder: x11/PreferredMode.cpp.
std::optional<OfferedMode> PreferredMode(int display);

}  // namespace sdl
