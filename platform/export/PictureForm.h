#pragma once

#include <optional>

#include "platform/host/HostOptions.h"

namespace exporter {

// How the export writes a picture: indexed or RGB, enlarged by a whole factor, stretched to a
// shape (nearest neighbour in both).
struct PictureForm {
  bool rgb = false;
  int scale = 1;
  std::optional<host::AspectRatio> aspect;
};

struct ImageSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The size of the written image: the picture times the scale, then, with an aspect W:H, the
// smallest W:H box that holds that without dropping a pixel (its width a multiple of W, so the
// shape is exact): 640 x 350 becomes 640 x 480 at 4:3, 1280 x 1024 becomes 1368 x 1026.
ImageSize WrittenSize(ImageSize picture, const PictureForm& form);

// The form a picture is written in: a free-format picture's pixels are square already, so it
// keeps its own shape whatever --aspect says.
PictureForm FormFor(const PictureForm& form, bool freeFormat);

// The source pixel that output pixel `d` of `outputSize` shows, spreading `sourceSize` pixels
// by nearest neighbour over pixel centres: floor((d + 0.5) x source / output).
int SourcePixel(int d, int outputSize, int sourceSize);

}  // namespace exporter
