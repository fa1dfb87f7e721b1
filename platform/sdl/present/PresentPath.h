#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/display/PictureArea.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace sdl {

// How a window's pictures reach the screen: through one of SDL's renderers, or straight into
// the window's own surface. Both spread the picture themselves by the mapping rule, so every
// path shows the same pixels.
class PresentPath {
 public:
  virtual ~PresentPath() = default;

  // The size of what the path draws into, in pixels.
  virtual Size OutputSize() const = 0;
  // Shows the picture (`width` x `height` colour numbers through `colours`) spread over `area`,
  // black around it. When only source rows `firstRow` to `lastRow` changed since the last show
  // (same size, colours and area), only their output rows are spread again; `lastRow` < 0
  // spreads the whole picture.
  virtual void Show(const std::uint8_t* pixels, Size picture, const ColourTable& colours,
                    const Area& area, int firstRow, int lastRow) = 0;
  // What the last show put on the screen (0xAARRGGBB, row after row).
  virtual bool ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const = 0;
  // "window surface", or the renderer's name ("opengles2", "opengl", ...).
  virtual std::string Name() const = 0;
  // Whether a show waits for the display's vertical sync (a renderer with vsync).
  virtual bool WaitsForVsync() const = 0;
};

// The path for `window`: SDL's accelerated renderer with vsync, OpenGL ES 2 first where there is
// one (SDL_RENDER_DRIVER in the environment chooses another). Where that would be SDL's
// software renderer, the window's surface instead: the software renderer would copy the spread
// picture once more into that same surface. On X11 also where OpenGL draws on the CPU (Mesa's
// llvmpipe: Xvfb, no graphics driver), and there the surface goes to the X server as shared
// memory, not through OpenGL. Nothing, with the reason in `error`, when the window can show
// nothing.
std::unique_ptr<PresentPath> MakePresentPath(SDL_Window* window, std::string& error);

}  // namespace sdl
