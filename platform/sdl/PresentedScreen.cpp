/*
 * Keeps a copy of the screen last presented and tells whether the live one looks different, so
 * Remember must follow each present for Differs to be right.
 */
#include "platform/sdl/PresentedScreen.h"

namespace sdl {

bool PresentedScreen::Differs(const host::Screen& screen, bool cursorShown) const {
  if (!valid_ || screen.mode != mode_) return true;
  if (screen.mode == host::VideoMode::Text) {
    // A cursor moved while hidden changes nothing visible.
    return cursorShown != cursorShown_ || !(screen.text.cells == text_.cells) ||
           (cursorShown && (screen.text.cursorColumn != text_.cursorColumn ||
                            screen.text.cursorRow != text_.cursorRow));
  }
  const host::FrameBuffer& frame = screen.graphics;
  return frame.width != width_ || frame.height != height_ || frame.palette != palette_ ||
         frame.pixels != pixels_;
}

void PresentedScreen::Remember(const host::Screen& screen, bool cursorShown) {
  valid_ = true;
  mode_ = screen.mode;
  // Only the current mode's half is updated; Differs tests the mode first, so it does not compare
  // the stale other half.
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
