/*
 * Passes SDL its settings as hints and reads back the monitors' names; the hints must be set
 * before SDL's video starts, the names asked for after.
 */
#include "platform/sdl/VideoHints.h"

#include <SDL.h>

#include <cstdlib>

namespace sdl {

void SetSharedVideoHints(std::string_view program) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, std::string(program).c_str());
  const char* log = std::getenv("TARVO_SDL_LOG");
  if (log != nullptr && *log != '\0') {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_DEBUG);
  }
}

std::vector<std::string> MonitorNames() {
  std::vector<std::string> names;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    const char* name = SDL_GetDisplayName(display);
    // A std::string must not be built from null, and skipping the entry would renumber the
    // monitors after it.
    names.push_back(name != nullptr ? name : "");
  }
  return names;
}

}  // namespace sdl
