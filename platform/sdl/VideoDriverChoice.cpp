#include "platform/sdl/VideoDriverChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sdl {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string VideoDrivers() {
  std::string drivers;
  if (Set("WAYLAND_DISPLAY")) drivers += "wayland,";
  if (Set("DISPLAY")) drivers += "x11,";
  return drivers + "KMSDRM";
}

}  // namespace

void SetDisplayHints(std::string_view program) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, std::string(program).c_str());
  if (Set("TARVO_SDL_LOG")) SDL_LogSetPriority(SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_DEBUG);
  if (!Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str());
}

bool StartVideo(int display, std::string_view program, std::string& whyNot) {
  SetDisplayHints(program);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = std::string("no desktop and no KMS/DRM console to show it on: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  const int displays = SDL_GetNumVideoDisplays();
  if (display >= displays) {
    whyNot = "display " + std::to_string(display) + " is not there, " +
             std::to_string(std::max(displays, 0)) + " found";
    SDL_Quit();
    return false;
  }
  return true;
}

bool OnWaylandDesktop() { return Set("WAYLAND_DISPLAY"); }

}  // namespace sdl
