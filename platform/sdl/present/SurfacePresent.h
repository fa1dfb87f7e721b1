#pragma once

#include <SDL.h>

#include "platform/sdl/present/AreaSpread.h"
#include "platform/sdl/present/PresentPath.h"

namespace sdl {

// Presents into the window's own surface (shared memory with the X server where it has XShm):
// the picture is spread straight into it, and only the rows written are handed to the screen.
// This is what SDL's software renderer ends in, without its copy of a texture into the surface.
class SurfacePresent : public PresentPath {
 public:
  // Nothing where the window has no 32-bit surface.
  static std::unique_ptr<SurfacePresent> ForWindow(SDL_Window* window);

  Size OutputSize() const override;
  void Show(const std::uint8_t* pixels, Size picture, const ColourTable& colours, const Area& area,
            int firstRow, int lastRow) override;
  bool ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const override;
  std::string Name() const override { return "window surface"; }
  // The window surface has no vertical sync: the host's clock paces it.
  bool WaitsForVsync() const override { return false; }

 private:
  explicit SurfacePresent(SDL_Window* window) : window_(window) {}
  // The colours in the surface's own pixel format.
  const ColourTable& InSurfaceFormat(const ColourTable& colours, const SDL_PixelFormat& format);

  SDL_Window* window_;
  const SDL_Surface* surface_ = nullptr;  // the surface last written, and its size
  Size surfaceSize_;
  ColourTable mappedFrom_{};
  ColourTable mapped_{};
  bool mappedValid_ = false;
  AreaSpread spread_;
};

}  // namespace sdl
