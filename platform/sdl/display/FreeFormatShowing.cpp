/*
 * Works out how large a free-format picture is and where it lands in an output. The size functions
 * start from a display mode or the default size and hold the result within the free-format bounds,
 * except that the default is returned as it is when the display's usable bounds are unknown.
 * FreeFormatArea is plain arithmetic, and it also shrinks the default size for a small desktop.
 */
#include "platform/sdl/display/FreeFormatShowing.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/sdl/display/PreferredMode.h"

namespace sdl {

Area FreeFormatArea(int width, int height, Size picture, bool scale) {
  if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) return {};
  Area area{0, 0, picture.width, picture.height};
  if (scale || picture.width > width || picture.height > height) {
    // Width-bound where width / picture.width <= height / picture.height.
    if (static_cast<long long>(width) * picture.height <=
        static_cast<long long>(height) * picture.width) {
      // A 1000x500 picture in 800x600 gives 400000 <= 600000, so the width binds and the area is
      // 800x400 at y 100.
      area.width = width;
      area.height =
          static_cast<int>(static_cast<long long>(picture.height) * width / picture.width);
    } else {
      area.height = height;
      area.width =
          static_cast<int>(static_cast<long long>(picture.width) * height / picture.height);
    }
    // Rounding down can reach 0: 2000x1 in 1000x1000 would get height 0.
    area.width = std::max(area.width, 1);
    area.height = std::max(area.height, 1);
  }
  area.x = (width - area.width) / 2;
  area.y = (height - area.height) / 2;
  return area;
}

host::PictureSize FreeFormatSizeWith(int display, std::optional<OfferedMode> preferred) {
  SDL_DisplayMode desktop{};
  host::PictureSize size = host::kDefaultFreeFormatSize;
  if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    size = {desktop.w, desktop.h};
  }
  // A preferred mode wins even when the desktop's was read; with neither, the default stays.
  if (preferred) size = {preferred->width, preferred->height};
  const host::PictureSize within = host::FreeFormatSizeWithin(size);
  SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "free format on display %d: %dx%d, the %s mode %dx%d",
               display, within.width, within.height, preferred ? "preferred" : "desktop",
               size.width, size.height);
  return within;
}

host::PictureSize FullScreenFreeFormatSize(int display, bool modeset) {
  return FreeFormatSizeWith(display, modeset ? PreferredMode(display) : std::nullopt);
}

host::PictureSize FreeFormatSizeBeforeWindow(bool windowed, bool modeset, int display) {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // `modeset` is ignored here, as Window::Open also clears it for this case.
  if (driver == "KMSDRM" && windowed) return FullScreenFreeFormatSize(display, false);
  if (!windowed) return FullScreenFreeFormatSize(display, modeset && driver != "wayland");
  const host::PictureSize wanted = host::kDefaultFreeFormatSize;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return wanted;
  }
  const Area fit = FreeFormatArea(usable.w, usable.h, {wanted.width, wanted.height}, false);
  return host::FreeFormatSizeWithin({fit.width, fit.height});
}

}  // namespace sdl
