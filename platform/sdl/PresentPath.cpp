#include "platform/sdl/PresentPath.h"

#include <string_view>

#include "platform/sdl/RendererPresent.h"
#include "platform/sdl/SurfacePresent.h"

namespace sdl {
namespace {

// OpenGL ES 2 first: every renderer only copies the spread picture, and that copy costs least
// through OpenGL ES 2 (measured with Mesa: about 5 ms of CPU for 1440 x 1080 against 6 ms
// through OpenGL).
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen == nullptr || *chosen == '\0') {
    for (int n = 0; n < SDL_GetNumRenderDrivers(); ++n) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(n, &info) != 0 || std::string_view(info.name) != "opengles2") {
        continue;
      }
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, n, kFlags)) return renderer;
    }
  }
  return SDL_CreateRenderer(window, -1, kFlags);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
         std::string_view(info.name) == "software";
}

}  // namespace

std::unique_ptr<PresentPath> MakePresentPath(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer = CreateRenderer(window);
  if (renderer == nullptr || IsSoftware(renderer)) {
    // The software renderer draws into the window's surface: without it that surface is free.
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (auto surface = SurfacePresent::ForWindow(window)) return surface;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<RendererPresent>(renderer);
}

}  // namespace sdl
