#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/fonts/FontImageFormat.h"

namespace kernel::testing {

// Stroke data of one stroke of `points` points, zigzagging `step` units across: each line is
// step + 1 units long (at least 2). Without its end command.
inline std::vector<std::uint8_t> Zigzag(std::size_t points, int step = 1) {
  std::vector<std::uint8_t> data;
  for (std::size_t i = 0; i < points; ++i) {
    data.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? 0 : step));
    data.push_back(static_cast<std::uint8_t>(i % 40));
  }
  return data;
}

// Stroke data of `count` filled squares of `side` units. Without its end command.
inline std::vector<std::uint8_t> Squares(int count, int side) {
  std::vector<std::uint8_t> data;
  for (int i = 0; i < count; ++i) {
    data.insert(data.end(), {0x80, 1, 0, 0, static_cast<std::uint8_t>(side - 1),
                             static_cast<std::uint8_t>(side - 1)});
  }
  return data;
}

// A font image with the header of `like` whose first `sharing` codes (from 32) all point at one
// glyph of `strokes`, and whose other codes point at a one-point glyph: the shape of a small
// file that asks for much drawing.
inline std::vector<std::uint8_t> CraftedFontImage(std::span<const std::uint8_t> like,
                                                  std::vector<std::uint8_t> strokes, int sharing) {
  namespace format = fonts::format;
  std::vector<std::uint8_t> data = std::move(strokes);
  const std::size_t small = data.size() + 2;
  data.insert(data.end(), {0x80, 0x80, 5, 5, 0x80, 0x80});  // end; the small glyph; end
  std::vector<std::uint8_t> image(like.begin(), like.begin() + format::kTableAt);
  image[format::kDataSizeAt] = static_cast<std::uint8_t>(data.size() & 0xFF);
  image[format::kDataSizeAt + 1] = static_cast<std::uint8_t>(data.size() >> 8);
  for (int code = format::kFirstCode; code <= format::kLastCode; ++code) {
    const std::size_t offset = code - format::kFirstCode < sharing ? 0 : small;
    image.insert(image.end(), {static_cast<std::uint8_t>(offset & 0xFF),
                               static_cast<std::uint8_t>(offset >> 8), 20, 0});
  }
  image.insert(image.end(), data.begin(), data.end());
  return image;
}

}  // namespace kernel::testing
