/*
 * Picks a display mode for a picture in one pass over the offered modes, tracking the smallest
 * that holds it and the largest of all as a fallback.
 */
#include "platform/sdl/ModeChoice.h"

namespace sdl {
namespace {

long long AreaOf(const OfferedMode& mode) {
  return static_cast<long long>(mode.width) * mode.height;
}

// Whether `candidate` is the better of two modes of the same size.
bool BetterRefresh(const OfferedMode& candidate, const OfferedMode& best, int desktopRefreshHz) {
  if (best.refreshHz == desktopRefreshHz) return false;
  if (candidate.refreshHz == desktopRefreshHz) return true;
  return candidate.refreshHz > best.refreshHz;
}

}  // namespace

std::optional<OfferedMode> ChooseMode(std::span<const OfferedMode> offered, int width, int height,
                                      int desktopRefreshHz) {
  // For a 640x400 picture, 720x400 (288000 pixels) beats 640x480 (307200). Modes of equal area but
  // different shape don't replace each other, so the first offered stays; the refresh rate decides
  // only between modes of identical size.
  std::optional<OfferedMode> holding;
  std::optional<OfferedMode> largest;
  for (const OfferedMode& mode : offered) {
    if (mode.width <= 0 || mode.height <= 0) continue;
    if (!largest || AreaOf(mode) > AreaOf(*largest) ||
        (AreaOf(mode) == AreaOf(*largest) && mode.width == largest->width &&
         BetterRefresh(mode, *largest, desktopRefreshHz))) {
      largest = mode;
    }
    if (mode.width < width || mode.height < height) continue;
    if (!holding || AreaOf(mode) < AreaOf(*holding) ||
        (mode.width == holding->width && mode.height == holding->height &&
         BetterRefresh(mode, *holding, desktopRefreshHz))) {
      holding = mode;
    }
  }
  return holding ? holding : largest;
}

}  // namespace sdl
