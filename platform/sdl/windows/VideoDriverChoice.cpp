#include "platform/sdl/VideoDriverChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/display/DisplayOutOfRange.h"

// The display host's start on Windows: SDL's Windows video driver, per-monitor DPI awareness so
// that Windows never stretches the picture as a bitmap, Alt+F4 kept from closing a full-screen
// picture (the keyboard grab keeps Alt+Tab), and no SDL main of its own.
namespace sdl {
namespace {

std::vector<std::string> MonitorNames() {
  std::vector<std::string> names;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    const char* name = SDL_GetDisplayName(display);
    names.push_back(name != nullptr ? name : "");
  }
  return names;
}

}  // namespace

void SetDisplayHints(std::string_view program) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, std::string(program).c_str());
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "1");
  // Direct3D 11, on every Windows 10, before SDL's Direct3D 9: through Wine, Direct3D 9 shows a
  // garbled picture after the monitor's mode changed. SDL_RENDER_DRIVER chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "direct3d11");
  const char* log = std::getenv("TARVO_SDL_LOG");
  if (log != nullptr && *log != '\0') {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_DEBUG);
  }
}

bool StartVideo(int display, std::string_view program, host::NoDisplay& whyNot) {
  SDL_SetMainReady();
  SetDisplayHints(program);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = {std::string("SDL could not start its Windows video: ") + SDL_GetError()};
    SDL_Quit();
    return false;
  }
  if (display >= SDL_GetNumVideoDisplays()) {
    whyNot = {DisplayOutOfRange(display, MonitorNames()), false};
    SDL_Quit();
    return false;
  }
  return true;
}

bool OnWaylandDesktop() { return false; }
bool OnX11Desktop() { return false; }
bool OnBareConsole() { return false; }

}  // namespace sdl
