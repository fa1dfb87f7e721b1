#pragma once

#include <array>
#include <cstdint>

#include "platform/host/Screen.h"
#include "platform/host/TextScreenImage.h"
#include "platform/sdl/present/PaletteExpansion.h"

namespace sdl {

// The 80 x 25 text screen as the VGA shows it, 720 x 400 colour numbers of the text palette,
// with the blinking underline cursor.
class TextScreenPicture {
 public:
  explicit TextScreenPicture(host::TextFont font);

  // Renders `text` with the cursor shown or not.
  void Render(const host::TextScreen& text, bool cursorShown);

  const std::uint8_t* Pixels() const { return pixels_.data(); }
  const ColourTable& Colours() const { return colours_; }

  // The cursor blinks on and off every this many microseconds (16 frames at 70 Hz).
  static constexpr std::int64_t kCursorBlinkMicros = 228571;

 private:
  host::TextFont font_;
  std::array<std::uint8_t, host::kTextImageWidth * host::kTextImageHeight> pixels_{};
  ColourTable colours_;
};

}  // namespace sdl
