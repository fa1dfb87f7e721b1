#include "platform/sdl/display/PreferredMode.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/x11/RandrOutput.h"

namespace sdl {

std::optional<OfferedMode> PreferredMode(int display) {
  const char* driver = SDL_GetCurrentVideoDriver();
  SDL_Rect bounds{};
  if (driver == nullptr || std::string_view(driver) != "x11" ||
      SDL_GetDisplayBounds(display, &bounds) != 0) {
    return std::nullopt;
  }
  // Asked before the host switches the monitor (or after it gave the mode back), so the output
  // still shows SDL's bounds of the display.
  std::string whyNot;
  const std::unique_ptr<RandrOutput> output =
      RandrOutput::Find({bounds.x, bounds.y, bounds.w, bounds.h}, whyNot);
  if (!output) return std::nullopt;
  return output->Preferred();
}

}  // namespace sdl
