#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/Screen.h"
#include "platform/kernel/TextStyle.h"

namespace kernel {

// One glyph as the kernel drew it, reported to a TextProbe.
struct GlyphDrawn {
  std::uint8_t code;
  int font;  // 0: the bitmap font
  const TextStyle& style;
  // The glyph's box in screen coordinates, which may reach off the screen; its ink lies at the
  // same place, moved by TextProbe::kMargin both ways, in the probe's canvas.
  long left;
  long top;
  long right;
  long bottom;
};

// A look at every glyph the kernel draws, for checks in tests: with a probe set, the kernel
// draws each glyph a second time, unclipped, into the probe's own canvas and reports it, at the
// moment the text is drawn. Nothing is reported while no probe is set.
class TextProbe {
 public:
  static constexpr int kMargin = 512;
  virtual ~TextProbe() = default;
  // A screen of this size was opened or cleared: the canvas must be the screen plus kMargin on
  // every side, all 0.
  virtual void NewScreen(int width, int height) = 0;
  virtual host::FrameBuffer& Canvas() = 0;
  // A text is drawn at (x, y); the glyphs of its characters that have ink follow, in order.
  virtual void TextBegins(int /*x*/, int /*y*/, std::string_view /*cp437*/) {}
  virtual void Glyph(const GlyphDrawn& glyph) = 0;
};

// Sets the probe for every kernel of the process (nullptr: none); for single-threaded tests.
void SetTextProbe(TextProbe* probe);
TextProbe* CurrentTextProbe();

}  // namespace kernel
