#pragma once

namespace sdl {

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Area&, const Area&) = default;
};

// The largest 4:3 area that fits an output of `width` x `height` pixels, centred, so that a
// picture made for a 4:3 screen keeps its shape on square output pixels.
Area FourByThreeArea(int width, int height);

// The output column (or row) that shows the centre of source pixel `source` when `sourceSize`
// pixels are spread by nearest neighbour over `areaSize` output pixels starting at `areaStart`.
int CentreOfSourcePixel(int source, int sourceSize, int areaStart, int areaSize);

// The window size that gives a picture of `width` x `height` its 4:3 shape without dropping a
// pixel: the smallest 4:3 box that holds it, at least 640 x 480.
struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};
Size WindowSizeFor(int width, int height);

// The widths of a window's frame: title bar and borders.
struct Borders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// WindowSizeFor the picture, made smaller (still 4:3) where the window with its frame would not
// fit into `room`, the usable part of the display.
Size WindowSizeWithin(Size picture, Size room, const Borders& frame);

}  // namespace sdl
