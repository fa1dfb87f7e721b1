/*
 * Draws text into a frame of its own without a kernel and measures the lit pixels, giving tests
 * something to compare the kernel's output with. TextCanvas passes its frame to DrawText through a
 * Raster, and InkOf scans any frame for pixels other than 0.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/fonts/FontImages.h"
#include "platform/host/Screen.h"
#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextDrawing.h"

namespace kernel::testing {

// The extent of the lit pixels of a frame.
struct Ink {
  int left = 0, right = -1, top = 0, bottom = -1;
  long count = 0;
  bool Empty() const { return count == 0; }
  int Width() const { return right - left + 1; }
};

inline Ink InkOf(const host::FrameBuffer& frame) {
  // Starts inside out, so the first lit pixel sets all four sides. A blank 640-column frame keeps
  // left 640 and right -1, which makes Width -640: ask Empty first.
  Ink ink{frame.width, -1, frame.height, -1, 0};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) == 0) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  }
  return ink;
}

// A black frame to draw text on in colour 15.
struct TextCanvas {
  explicit TextCanvas(int width = 640, int height = 480) {
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  }
  void Draw(const TextStyle& style, const StrokeFont* font, int x, int y, std::string_view text) {
    // The frame is not cleared, so the ink of several calls adds up.
    Raster raster(frame);
    DrawText(raster, style, font, x, y, text, 15);
  }
  Ink Lit() const { return InkOf(frame); }
  host::FrameBuffer frame;
};

inline TextStyle Style(int size, int direction = kHorizontalText) {
  TextStyle style;
  style.size = size;
  style.direction = direction;
  return style;
}

// The four stroked fonts as the program images hold them.
struct StrokedFonts {
  StrokeFont triplex = StrokeFont::FromImage(fonts::TriplexImage()).value();
  StrokeFont small = StrokeFont::FromImage(fonts::SmallImage()).value();
  StrokeFont sansSerif = StrokeFont::FromImage(fonts::SansSerifImage()).value();
  StrokeFont euro = StrokeFont::FromImage(fonts::EuroImage()).value();
  // Points into this very object; a copy would still refer to the original's fonts.
  const StrokeFont* all[4] = {&triplex, &small, &sansSerif, &euro};
};

}  // namespace kernel::testing
