#include "platform/sdl/display/OfferedModes.h"

#include <SDL.h>

#include <string_view>

#include "platform/sdl/VideoDriverChoice.h"

namespace sdl {
namespace {

bool IsWaylandDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "wayland";
}

}  // namespace

std::vector<OfferedMode> OfferedModes(int display) {
  std::vector<OfferedMode> modes;
  // A Wayland session lists modes it only emulates by scaling: the desktop's is the one real.
  if (OnWaylandDesktop() || IsWaylandDriver()) {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
      modes.push_back({desktop.w, desktop.h, desktop.refresh_rate});
    }
    return modes;
  }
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
