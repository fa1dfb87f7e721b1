#include "platform/sdl/display/OfferedModes.h"

#include <SDL.h>

namespace sdl {

std::vector<OfferedMode> OfferedModes(int display) {
  std::vector<OfferedMode> modes;
  const int count = SDL_GetNumDisplayModes(display);
  for (int n = 0; n < count; ++n) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, n, &mode) == 0) {
      modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
  }
  return modes;
}

}  // namespace sdl
