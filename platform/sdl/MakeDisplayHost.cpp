// The display host of builds with SDL.
#include <SDL.h>
#include <errno.h>

#include <cstdlib>
#include <string>

#include "platform/fonts/FontImages.h"
#include "platform/host/DisplayHost.h"
#include "platform/sdl/SdlHost.h"

namespace host {
namespace {

void SetHints() {
  // The run's own SIGINT and SIGTERM handlers stay in force.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A full-screen test picture stays while another window has the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, program_invocation_short_name);
  // Mode choices and SDL's own mode calls on stderr, for checking a display by hand.
  if (const char* log = std::getenv("TARVO_SDL_LOG"); log != nullptr && *log != '\0') {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_DEBUG);
  }
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The video drivers to try, unless SDL_VIDEODRIVER names them: the desktop the program was
// started from, else the bare console's KMS/DRM. SDL's stand-ins without a screen (offscreen,
// dummy) would let a run draw where nobody sees it.
std::string VideoDrivers() {
  std::string drivers;
  if (Set("WAYLAND_DISPLAY")) drivers += "wayland,";
  if (Set("DISPLAY")) drivers += "x11,";
  return drivers + "KMSDRM";
}

}  // namespace

std::unique_ptr<Host> MakeDisplayHost(const HostOptions& options, const Screen& screen,
                                      std::ostream& echo, std::string& whyNot) {
  SetHints();
  if (!Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = std::string("no desktop and no KMS/DRM console to show it on: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  const int displays = SDL_GetNumVideoDisplays();
  if (options.display >= displays) {
    whyNot = "display " + std::to_string(options.display) + " is not there, " +
             std::to_string(std::max(displays, 0)) + " found";
    SDL_Quit();
    return nullptr;
  }
  sdl::WindowSetup setup;
  setup.windowed = options.window;
  // A Wayland desktop only pretends to switch modes, also for X11 programs on it.
  setup.modeset = !options.noModeset && !Set("WAYLAND_DISPLAY");
  setup.display = options.display;
  setup.title = program_invocation_short_name;
  return std::make_unique<sdl::SdlHost>(setup, screen, echo, fonts::TextMode8x16());
}

}  // namespace host
