/*
 * Chooses a mode in one pass over the offered ones, keeping the best so far for each of four rules
 * and returning the first rule's result that exists. Better ranks by area and then by refresh
 * rate, and on a tie the earlier mode stays.
 */
#include "platform/sdl/display/ModeChoice.h"

#include "platform/sdl/display/PictureArea.h"

namespace sdl {
namespace {

long long AreaOf(const OfferedMode& mode) {
  return static_cast<long long>(mode.width) * mode.height;
}

// Whether `candidate` is better than `best`: smaller, or as large with the better refresh rate.
bool Better(const OfferedMode& candidate, const std::optional<OfferedMode>& best,
            int desktopRefreshHz, bool larger = false) {
  if (!best) return true;
  if (AreaOf(candidate) != AreaOf(*best)) {
    return larger ? AreaOf(candidate) > AreaOf(*best) : AreaOf(candidate) < AreaOf(*best);
  }
  // Equal area with another width is another shape, such as 1600x900 and 1200x1200, so the refresh
  // rates are not compared.
  if (candidate.width != best->width) return false;
  // With a desktop at 60 Hz, 60 beats 75, and 75 beats 70.
  if (best->refreshHz == desktopRefreshHz) return false;
  if (candidate.refreshHz == desktopRefreshHz) return true;
  return candidate.refreshHz > best->refreshHz;
}

}  // namespace

std::optional<OfferedMode> ChooseMode(std::span<const OfferedMode> offered, int width, int height,
                                      int desktopRefreshHz) {
  std::optional<OfferedMode> exact;
  std::optional<OfferedMode> fourByThree;
  std::optional<OfferedMode> holdingArea;
  std::optional<OfferedMode> largest;
  for (const OfferedMode& mode : offered) {
    if (mode.width <= 0 || mode.height <= 0) continue;
    if (Better(mode, largest, desktopRefreshHz, true)) largest = mode;
    if (mode.width == width && mode.height == height && Better(mode, exact, desktopRefreshHz)) {
      exact = mode;
    }
    const bool isFourByThree = static_cast<long long>(mode.width) * 3 == 4LL * mode.height;
    if (isFourByThree && mode.width >= width && mode.height >= height &&
        Better(mode, fourByThree, desktopRefreshHz)) {
      fourByThree = mode;
    }
    // A 1920x1080 mode counts as 1440x1080 here, so it does not hold a 1600x900 picture.
    const Area area = FourByThreeArea(mode.width, mode.height);
    if (area.width >= width && area.height >= height &&
        Better(mode, holdingArea, desktopRefreshHz)) {
      holdingArea = mode;
    }
  }
  if (exact) return exact;
  if (fourByThree) return fourByThree;
  if (holdingArea) return holdingArea;
  // Empty only when no offered mode had a positive width and height.
  return largest;
}

}  // namespace sdl
