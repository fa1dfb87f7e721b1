#include "platform/sdl/present/AreaSpread.h"

namespace sdl {

RowSpan AreaSpread::RowsToSpread(Size picture, const Area& area, int firstRow, int lastRow) {
  if (lastRow >= 0 && holds_ == picture && area_ == area) {
    return OutputRowsShowing(firstRow, lastRow, picture.height, area.height);
  }
  return {0, area.height};
}

void AreaSpread::Spread(const std::uint8_t* pixels, Size picture, const ColourTable& colours,
                        const Area& area, RowSpan rows, void* out, int pitchBytes) {
  if (columnsFor_ != picture.width || static_cast<int>(columns_.size()) != area.width) {
    columns_ = NearestColumns(picture.width, area.width);
    columnsFor_ = picture.width;
  }
  if (rows.count > 0) {
    ExpandScaledRows(pixels, picture.width, picture.height, colours, columns_, area.height,
                     rows.first, rows.count, out, pitchBytes);
  }
  holds_ = picture;
  area_ = area;
}

}  // namespace sdl
