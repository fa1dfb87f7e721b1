#include "platform/sdl/VideoDriverChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/VideoHints.h"
#include "platform/sdl/display/DisplayOutOfRange.h"

// The display host's start on Windows: SDL's Windows video driver, per-monitor DPI awareness so
// that Windows never stretches the picture as a bitmap, Alt+F4 kept from closing a full-screen
// picture (the keyboard grab keeps Alt+Tab), and no SDL main of its own.
namespace sdl {

void SetDisplayHints(std::string_view program) {
  SetSharedVideoHints(program);
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, "1");
  // Direct3D 11, on every Windows 10, before SDL's Direct3D 9: through Wine, Direct3D 9 shows a
  // garbled picture after the monitor's mode changed. SDL_RENDER_DRIVER chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "direct3d11");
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
std::string WaylandModesNote() { return {}; }
bool OnX11Desktop() { return false; }
bool OnBareConsole() { return false; }

}  // namespace sdl
