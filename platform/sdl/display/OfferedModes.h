#pragma once

#include <vector>

#include "platform/sdl/display/ModeChoice.h"

namespace sdl {

// The modes display `display` offers, as SDL lists them (largest first). Video must be up.
std::vector<OfferedMode> OfferedModes(int display);

}  // namespace sdl
