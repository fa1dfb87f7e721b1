/*
 * Compares a grabbed screen with a palette shot in two passes: the first collects the source
 * pixels whose sampled colour differs, the second counts lit pixels outside the picture's area.
 * Lit surroundings are reported ahead of wrong pixels, and the cursor allowance is tried last.
 */
#include "platform/sdl/tests/xorg/ShotComparison.h"

#include <utility>
#include <vector>

#include "platform/sdl/display/PictureArea.h"

namespace sdl::xorg {
namespace {

bool OnlyCursorLines(const std::vector<std::pair<int, int>>& pixels) {
  const int cellX = pixels.front().first / 9;
  const int cellY = pixels.front().second / 16;
  for (const auto& [x, y] : pixels) {
    if (x / 9 != cellX || y / 16 != cellY || y % 16 < 13 || y % 16 > 14) return false;
  }
  return true;
}

}  // namespace

std::string DifferenceFromShot(const xvfb::RgbPicture& screen, const host::testing::PngFile& shot,
                               bool textScreen) {
  const Area area = screen.width == shot.width && screen.height == shot.height
                        ? Area{0, 0, screen.width, screen.height}
                        : FourByThreeArea(screen.width, screen.height);
  // With fewer output than source pixels, neighbours would be sampled at the same place.
  if (area.width < shot.width || area.height < shot.height) {
    return "the screen (" + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
           ") is too small for the shot";
  }
  std::vector<std::pair<int, int>> wrong;
  for (int y = 0; y < shot.height; ++y) {
    const int row = CentreOfSourcePixel(y, shot.height, area.y, area.height);
    for (int x = 0; x < shot.width; ++x) {
      const int column = CentreOfSourcePixel(x, shot.width, area.x, area.width);
      const std::uint8_t* shown =
          &screen.rgb[(static_cast<std::size_t>(row) * screen.width + column) * 3];
      const std::uint8_t* wanted = &shot.palette[static_cast<std::size_t>(shot.At(x, y)) * 3];
      if (shown[0] != wanted[0] || shown[1] != wanted[1] || shown[2] != wanted[2]) {
        // Kept in shot coordinates, which the cell arithmetic of OnlyCursorLines needs.
        wrong.emplace_back(x, y);
      }
    }
  }
  // Black around the area.
  int notBlack = 0;
  // At 1:1 the area is the whole screen and nothing is counted here.
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height) {
        continue;
      }
      const std::uint8_t* shown = &screen.rgb[(static_cast<std::size_t>(y) * screen.width + x) * 3];
      if (shown[0] != 0 || shown[1] != 0 || shown[2] != 0) ++notBlack;
    }
  }
  if (notBlack > 0) return std::to_string(notBlack) + " pixels around the picture are not black";
  if (wrong.empty() || (textScreen && OnlyCursorLines(wrong))) return {};
  return std::to_string(wrong.size()) + " of " + std::to_string(shot.width * shot.height) +
         " pixels differ, the first at " + std::to_string(wrong.front().first) + "," +
         std::to_string(wrong.front().second);
}

}  // namespace sdl::xorg
