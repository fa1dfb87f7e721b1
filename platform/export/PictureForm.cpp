/*
 * Works out the size of a written image and which source pixel each output pixel shows, in 64-bit
 * integers so that intermediate products have room.
 */
#include "platform/export/PictureForm.h"

#include <algorithm>
#include <cstdint>

namespace exporter {

ImageSize WrittenSize(ImageSize picture, const PictureForm& form) {
  const std::int64_t scale = std::max(form.scale, 1);
  std::int64_t width = picture.width * scale;
  std::int64_t height = picture.height * scale;
  if (form.aspect && width > 0 && height > 0) {
    const std::int64_t w = form.aspect->width;
    const std::int64_t h = form.aspect->height;
    // Both divisions round up. For 1280 x 1024 at 4:3 the height needs 1366 columns, the next
    // multiple of 4 is 1368, and 342 x 3 gives 1026 rows.
    const std::int64_t boxWidth = std::max(width, (height * w + h - 1) / h);
    width = (boxWidth + w - 1) / w * w;
    height = width / w * h;
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

PictureForm FormFor(const PictureForm& form, bool freeFormat) {
  PictureForm own = form;
  if (freeFormat) own.aspect.reset();
  return own;
}

int SourcePixel(int d, int outputSize, int sourceSize) {
  return static_cast<int>((2 * std::int64_t{d} + 1) * sourceSize / (2 * std::int64_t{outputSize}));
}

}  // namespace exporter
