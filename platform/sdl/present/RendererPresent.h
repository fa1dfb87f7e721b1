#pragma once

#include <SDL.h>

#include "platform/sdl/present/AreaSpread.h"
#include "platform/sdl/present/PresentPath.h"

namespace sdl {

// Presents through an SDL renderer: the picture is spread into a streaming texture of the
// area's size, which keeps it between presents, and the renderer copies that texture 1:1. A
// graphics card spreading a small texture itself would round the ties between two source pixels
// either way.
class RendererPresent : public PresentPath {
 public:
  explicit RendererPresent(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RendererPresent() override;
  RendererPresent(const RendererPresent&) = delete;
  RendererPresent& operator=(const RendererPresent&) = delete;

  Size OutputSize() const override;
  void Show(const std::uint8_t* pixels, Size picture, const ColourTable& colours, const Area& area,
            int firstRow, int lastRow) override;
  bool ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const override;
  std::string Name() const override;
  bool WaitsForVsync() const override;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  Size textureSize_;
  AreaSpread spread_;
};

}  // namespace sdl
