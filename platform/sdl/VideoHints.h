#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdl {

// The hints of the display host on every system: the run keeps its own signal handlers, a
// full-screen picture stays when another window has the focus, nearest-neighbour scaling,
// vsync, the program's name, SDL's video log with TARVO_SDL_LOG=1.
void SetSharedVideoHints(std::string_view program);

// The names SDL gives the monitors, by SDL's number ("" where it has none).
std::vector<std::string> MonitorNames();

}  // namespace sdl
