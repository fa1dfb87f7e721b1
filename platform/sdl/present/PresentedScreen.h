#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/host/Screen.h"

namespace sdl {

// A copy of what the last present put on the screen, so that a present can be left out when
// nothing changed since: the frame buffer's pixels and palette, or the text screen with the
// cursor as shown.
class PresentedScreen {
 public:
  // Whether showing `screen` now (the cursor shown or not) would change the picture.
  bool Differs(const host::Screen& screen, bool cursorShown) const;
  // When showing the graphics `screen` now changes only some rows of the picture last shown (same
  // size, same palette), the first and last of them; false when the whole picture is to be shown.
  bool ChangedRows(const host::Screen& screen, int& first, int& last) const;
  void Remember(const host::Screen& screen, bool cursorShown);
  // Nothing is remembered: the next present is never left out.
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  host::VideoMode mode_ = host::VideoMode::Text;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::array<host::Rgb6, 256> palette_{};
  host::TextScreen text_;
  bool cursorShown_ = false;
};

}  // namespace sdl
