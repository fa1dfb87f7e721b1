#pragma once

#include <cstdint>

namespace huepix {

struct ChartCellSize {
  std::int16_t width;
  std::int16_t height;
};

// The grid of the colour chart on a screen of `width` x `height` pixels. The driver's
// resolutions take their pitch from a table, and grid line k lies at k times the pitch. A size
// the table does not list (the free-format mode) is divided into 16 columns and rows: the
// pitch is a sixteenth of the screen, and where the size does not divide by 16 the remainder is
// spread over the cells one pixel at a time, line k lying at k x size / 16.
class ChartGrid {
 public:
  ChartGrid(int width, int height);

  ChartCellSize Pitch() const { return pitch_; }
  // The x of vertical grid line k and the y of horizontal line k, k from 0 to 16 (16 being the
  // end of the screen the last cells reach to).
  int ColumnLine(int k) const { return spread_ ? k * width_ / kCells : k * pitch_.width; }
  int RowLine(int k) const { return spread_ ? k * height_ / kCells : k * pitch_.height; }

  static constexpr int kCells = 16;

 private:
  int width_;
  int height_;
  ChartCellSize pitch_;
  bool spread_;
};

}  // namespace huepix
