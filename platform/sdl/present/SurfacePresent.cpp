/*
 * Writes the picture straight into the window's surface and hands over either the whole surface or
 * just the band of rows written. The surface itself holds the picture between shows, so each show
 * first checks that it is still the same one before trusting the spread's memory. Colours are
 * translated beforehand where the surface orders its channels differently. The window and its
 * surface are used but never freed here.
 */
#include "platform/sdl/present/SurfacePresent.h"

#include <algorithm>

namespace sdl {

std::unique_ptr<SurfacePresent> SurfacePresent::ForWindow(SDL_Window* window) {
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  // The spread writes 32-bit pixels, so other pixel sizes are turned down. The private constructor
  // is out of reach of std::make_unique, hence the plain new.
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return nullptr;
  return std::unique_ptr<SurfacePresent>(new SurfacePresent(window));
}

Size SurfacePresent::OutputSize() const {
  Size size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return size;
}

// The result refers either to the caller's table or to mapped_, so it is to be used before either
// changes.
const ColourTable& SurfacePresent::InSurfaceFormat(const ColourTable& colours,
                                                   const SDL_PixelFormat& format) {
  // The table's own layout (0xAARRGGBB) is the usual 32-bit window format.
  if (format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u && format.Bmask == 0xFFu) {
    return colours;
  }
  if (!mappedValid_ || mappedFrom_ != colours) {
    for (std::size_t n = 0; n < colours.size(); ++n) {
      // The casts keep the low byte: 0xFFAA5500 gives red 0xAA, green 0x55 and blue 0x00.
      mapped_[n] = SDL_MapRGB(&format, static_cast<Uint8>(colours[n] >> 16),
                              static_cast<Uint8>(colours[n] >> 8), static_cast<Uint8>(colours[n]));
    }
    mappedFrom_ = colours;
    mappedValid_ = true;
  }
  return mapped_;
}

void SurfacePresent::Show(const std::uint8_t* pixels, Size picture, const ColourTable& colours,
                          const Area& area, int firstRow, int lastRow) {
  // A resized window gets a new surface, which holds nothing yet.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
  const Size size{surface->w, surface->h};
  // The size is compared too, since a new surface can be allocated at the old one's address.
  if (surface != surface_ || size != surfaceSize_) {
    spread_.Forget();
    surface_ = surface;
    surfaceSize_ = size;
  }
  const Area inSurface{area.x, area.y, std::min(area.width, size.width - area.x),
                       std::min(area.height, size.height - area.y)};
  // An area reaching past the right or bottom edge would make the spread write outside the
  // surface. For a surface 800 wide and an area 800 wide at x 100, the minimum is 700 and nothing
  // is shown.
  if (inSurface.width != area.width || inSurface.height != area.height) return;
  const RowSpan rows = spread_.RowsToSpread(picture, area, firstRow, lastRow);
  // The borders are painted only with a full spread; between full spreads the surface still holds
  // them.
  const bool whole = rows.first == 0 && rows.count == area.height;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (whole) {
    // Black around the picture: the strips left and right, or above and below, of the area.
    const SDL_Rect borders[2] = {
        area.x > 0 ? SDL_Rect{0, 0, area.x, size.height} : SDL_Rect{0, 0, size.width, area.y},
        area.x > 0
            ? SDL_Rect{area.x + area.width, 0, size.width - area.x - area.width, size.height}
            : SDL_Rect{0, area.y + area.height, size.width, size.height - area.y - area.height}};
    SDL_FillRects(surface, borders, 2, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  // The pitch is in bytes and may exceed width * 4. With pitch 7680, row 10 and x 240, the offset
  // is 76800 + 960 = 77760.
  auto* out = static_cast<std::uint8_t*>(surface->pixels) +
              static_cast<std::ptrdiff_t>(area.y + rows.first) * surface->pitch +
              static_cast<std::ptrdiff_t>(area.x) * 4;
  spread_.Spread(pixels, picture, InSurfaceFormat(colours, *surface->format), area, rows, out,
                 surface->pitch);
  // SDL wants the surface unlocked before it is sent to the window.
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (rows.count > 0) {
    // The rectangle is in surface coordinates, so the area's y is added to the span, which counts
    // from the area's top.
    const SDL_Rect changed{area.x, area.y + rows.first, area.width, rows.count};
    SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  }
}

bool SurfacePresent::ReadBack(std::vector<std::uint32_t>& pixels, int& width, int& height) const {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  width = surface->w;
  height = surface->h;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  // The surface may use another channel order or a wider pitch, so the pixels are converted rather
  // than copied.
  return SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                           SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
}

}  // namespace sdl
