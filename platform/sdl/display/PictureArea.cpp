/*
 * Fits 4:3 pictures into outputs and windows with integer arithmetic alone, WindowSizeWithin
 * combining the wished window size with the largest 4:3 area in the room left.
 */
#include "platform/sdl/display/PictureArea.h"

#include <algorithm>

namespace sdl {

Area FourByThreeArea(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Area area;
  if (static_cast<long long>(width) * 3 <= static_cast<long long>(height) * 4) {
    area.width = width;
    area.height = static_cast<int>(static_cast<long long>(width) * 3 / 4);
  } else {
    area.height = height;
    area.width = static_cast<int>(static_cast<long long>(height) * 4 / 3);
  }
  area.width = std::max(area.width, 1);
  area.height = std::max(area.height, 1);
  area.x = (width - area.width) / 2;
  area.y = (height - area.height) / 2;
  return area;
}

int CentreOfSourcePixel(int source, int sourceSize, int areaStart, int areaSize) {
  // Doubling avoids the half pixel of a centre: source 0 of 320 over 960 gives 960 / 640 = 1, the
  // middle of columns 0 to 2. `sourceSize` must not be 0.
  const long long twice = (2LL * source + 1) * areaSize;
  return areaStart + static_cast<int>(twice / (2LL * sourceSize));
}

Size WindowSizeFor(int width, int height) {
  // Smallest 4:3 box holding the picture: the wider of width and height * 4/3 (rounded up).
  int boxWidth = std::max(width, static_cast<int>((static_cast<long long>(height) * 4 + 2) / 3));
  boxWidth = std::max(boxWidth, 640);
  // Whole multiples of 4 keep the box exactly 4:3.
  boxWidth = (boxWidth + 3) / 4 * 4;
  // A box width of 1366 has become 1368 by now, giving 1368x1026.
  return {boxWidth, boxWidth / 4 * 3};
}

Size WindowSizeWithin(Size picture, Size room, const Borders& frame) {
  const Size size = WindowSizeFor(picture.width, picture.height);
  const int width = std::max(room.width - frame.left - frame.right, 1);
  const int height = std::max(room.height - frame.top - frame.bottom, 1);
  if (size.width <= width && size.height <= height) return size;
  // An 800x600 window with 1000x500 left becomes 666x500; the 640 minimum no longer holds here.
  const Area fit = FourByThreeArea(std::min(size.width, width), std::min(size.height, height));
  return {fit.width, fit.height};
}

}  // namespace sdl
