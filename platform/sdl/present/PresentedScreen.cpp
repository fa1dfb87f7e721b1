/*
 * Compares a screen with a copy of the one last presented and narrows a graphics change to a span
 * of rows. The copy is valid only after Remember, which has to follow each present for the
 * comparisons to hold. The mode decides which half of the copy counts, text or frame buffer.
 */
#include "platform/sdl/present/PresentedScreen.h"

#include <cstring>

namespace sdl {

bool PresentedScreen::Differs(const host::Screen& screen, bool cursorShown) const {
  if (!valid_ || screen.mode != mode_) return true;
  // A hidden cursor may move without causing a present.
  if (screen.mode == host::VideoMode::Text) {
    return cursorShown != cursorShown_ || !(screen.text.cells == text_.cells) ||
           (cursorShown && (screen.text.cursorColumn != text_.cursorColumn ||
                            screen.text.cursorRow != text_.cursorRow));
  }
  const host::FrameBuffer& frame = screen.graphics;
  return frame.width != width_ || frame.height != height_ || frame.palette != palette_ ||
         frame.pixels != pixels_;
}

bool PresentedScreen::ChangedRows(const host::Screen& screen, int& first, int& last) const {
  const host::FrameBuffer& frame = screen.graphics;
  if (!valid_ || screen.mode != host::VideoMode::Graphics || mode_ != screen.mode ||
      frame.width != width_ || frame.height != height_ || frame.palette != palette_ ||
      frame.pixels.size() != pixels_.size() || width_ <= 0) {
    // A palette change lands here because it can recolour rows whose bytes are the same. `first`
    // and `last` are left untouched.
    return false;
  }
  const auto rowDiffers = [&](int row) {
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
    return std::memcmp(frame.pixels.data() + at, pixels_.data() + at,
                       static_cast<std::size_t>(width_)) != 0;
  };
  first = 0;
  while (first < height_ && !rowDiffers(first)) ++first;
  // If only row 50 differs, both ends become 50. If no row differs, `first` is height_ and `last`
  // is height_ - 1, an empty span.
  last = height_ - 1;
  while (last > first && !rowDiffers(last)) --last;
  return true;
}

void PresentedScreen::Remember(const host::Screen& screen, bool cursorShown) {
  valid_ = true;
  mode_ = screen.mode;
  if (screen.mode == host::VideoMode::Text) {
    text_ = screen.text;
    cursorShown_ = cursorShown;
    return;
  }
  const host::FrameBuffer& frame = screen.graphics;
  width_ = frame.width;
  height_ = frame.height;
  palette_ = frame.palette;
  // Same size as before: the copy reuses its storage.
  pixels_.assign(frame.pixels.begin(), frame.pixels.end());
}

}  // namespace sdl
