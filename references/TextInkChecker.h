#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/kernel/TextProbe.h"

namespace references {

// Ink pixels in screen coordinates.
using Ink = std::vector<std::pair<long, long>>;

// One text as the kernel drew it on the screen in use, with the ink of all its glyphs.
struct DrawnText {
  int x = 0;  // where OutTextXY put it
  int y = 0;
  std::string text;  // CP437
  int font = 0;
  kernel::TextStyle style;
  Ink ink;
};

// Watches every glyph the kernel draws (as its text probe) and collects faults:
// - a glyph whose ink leaves the screen;
// - a character that draws other pixels than the same character at the same size and direction
//   did before in the same picture;
// - in the texts `spaced` picks, two letters of one word whose ink touches (8-adjacent), a full
//   stop without an empty column before it, or "rn" with fewer than two empty columns between
//   the r and the n (it would read as "m"). Box-drawing and block characters join on purpose and
//   are left out.
class TextInkChecker : public kernel::TextProbe {
 public:
  using SpacedTexts = std::function<bool(int font, const kernel::TextStyle& style)>;
  explicit TextInkChecker(SpacedTexts spaced) : spaced_(std::move(spaced)) {}

  void NewScreen(int width, int height) override;
  host::FrameBuffer& Canvas() override { return canvas_; }
  void TextBegins(int x, int y, std::string_view cp437) override;
  void Glyph(const kernel::GlyphDrawn& glyph) override;

  // The faults seen since the last call belong to the picture `name`.
  void PictureDrawn(const std::string& name);
  const std::vector<std::string>& Faults() const { return faults_; }
  long GlyphsSeen() const { return glyphs_; }
  // The texts drawn since the screen was last opened or cleared.
  const std::vector<DrawnText>& Texts() const { return texts_; }

 private:
  using Key = std::tuple<int, int, int, int, int, int, int, int>;

  void CheckSpacing(const kernel::GlyphDrawn& glyph, const Ink& ink);
  void Fault(const std::string& what) { pending_.push_back(what); }

  SpacedTexts spaced_;
  host::FrameBuffer canvas_;
  int width_ = 0;
  int height_ = 0;
  std::vector<DrawnText> texts_;
  std::size_t nextChar_ = 0;   // where in the current text the next glyph's character is sought
  std::size_t lastInked_ = 0;  // the place of the last glyph with ink, + 1 (0: none yet)
  Ink lastInk_;                // that glyph's ink
  std::uint8_t lastCode_ = 0;
  std::vector<std::string> pending_;
  std::map<Key, Ink> seen_;
  std::vector<std::string> faults_;
  long glyphs_ = 0;
};

// Whether a pixel of one lies on or next to (8-adjacent) a pixel of the other.
bool InkTouches(const Ink& a, const Ink& b);

// Stroked fonts at the fixed sizes from 4 up, both directions.
bool StrokedAtSizeFourAndUp(int font, const kernel::TextStyle& style);

}  // namespace references
