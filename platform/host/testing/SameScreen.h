#pragma once

#include "platform/host/Screen.h"

namespace host::testing {

// Whether two screens show the same: the mode, and the text cells or the pixels and palette.
inline bool SameScreen(const Screen& a, const Screen& b) {
  if (a.mode != b.mode) return false;
  if (a.mode == VideoMode::Text) return a.text.cells == b.text.cells;
  return a.graphics.width == b.graphics.width && a.graphics.height == b.graphics.height &&
         a.graphics.pixels == b.graphics.pixels && a.graphics.palette == b.graphics.palette;
}

}  // namespace host::testing
