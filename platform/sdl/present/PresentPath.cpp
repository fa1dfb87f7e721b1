#include "platform/sdl/present/PresentPath.h"

#include <string>
#include <string_view>

#include "platform/sdl/present/RendererPresent.h"
#include "platform/sdl/present/SurfacePresent.h"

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

std::string_view RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
  return info.name;
}

// What OpenGL runs on, as the current context's GL_RENDERER string says ("llvmpipe (LLVM 15...)").
std::string_view CurrentGlRenderer() {
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  if (SDL_GL_GetCurrentContext() == nullptr) return {};
  auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers that draw on the CPU (Xvfb, a machine without a graphics driver).
bool RastersOnTheCpu(std::string_view glRenderer) {
  for (const std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (glRenderer.find(name) != std::string_view::npos) return true;
  }
  return false;
}

bool OnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "x11";
}

// On X11 an OpenGL renderer that draws on the CPU spends about a core on drawing the window's
// whole picture at every present; the window's surface sends only the changed rows to the X
// server as shared memory. Not where SDL_RENDER_DRIVER chose the renderer.
bool SurfaceCostsLess(SDL_Renderer* renderer) {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!OnX11()) return false;
  if (chosen != nullptr && *chosen != '\0') return false;
  const std::string_view name = RendererName(renderer);
  if (name != "opengl" && name != "opengles2") return false;
  const std::string_view glRenderer = CurrentGlRenderer();
  if (!RastersOnTheCpu(glRenderer)) return false;
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "%s draws on the CPU (%s): through the window surface",
               std::string(name).c_str(), std::string(glRenderer).c_str());
  return true;
}

}  // namespace

std::unique_ptr<PresentPath> MakePresentPath(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer = CreateRenderer(window);
  if (renderer == nullptr || RendererName(renderer) == "software" || SurfaceCostsLess(renderer)) {
    // The software renderer draws into the window's surface: without it that surface is free.
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    // SDL would otherwise put the X11 window surface itself through an OpenGL texture.
    if (OnX11() && SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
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
