// The caption naming the resolution of the mode in use.
#include <charconv>

#include "svga/MakerTexts.h"
#include "svga/Svga.h"

namespace svga {

// Built in a buffer of this object, so the running lines can write it in their loop.
std::string_view Svga::CaptionText() {
  char* const begin = captionBuffer_.data();
  char* const end = begin + captionBuffer_.size();
  char* out = std::to_chars(begin, end, GetMaxX() + 1).ptr;
  const auto append = [&](std::string_view text) {
    for (const char c : text) {
      if (out != end) *out++ = c;
    }
  };
  append(" x ");
  out = std::to_chars(out, end, GetMaxY() + 1).ptr;
  append(" pixel 16 colours");
  append(kCaptionMark);
  return {begin, static_cast<std::size_t>(out - begin)};
}

graphics::PanelLayout Svga::Panel() const {
  return graphics::PanelLayoutOf(graphics::Vga16DriverImage(), PictureMode, GetMaxX() + 1,
                                 GetMaxY() + 1);
}

// The caption's rules for a screen layoutMaxX + 1 pixels wide, grown by `layout`.
void Svga::Caption(int layoutMaxX, const graphics::PanelLayout& layout) {
  const int size = layoutMaxX > 800 ? 6 : 4;
  SetPanelTextStyle(2, 0, size, layout);
  OutTextXY(layout.Of(10), layout.Of(layoutMaxX / 64), CaptionText());
}

// On a panel the caption of 1280 x 1024, grown with the panel.
void Svga::ResolutionCaption() {
  const graphics::PanelLayout panel = Panel();
  Caption(panel.onPanel ? graphics::PanelLayout::kWidth - 1 : GetMaxX(), panel);
}

// A raster card keeps its size on a panel, and its caption the place and size it has on a
// screen of the card's own width.
void Svga::CardCaption(int cardWidth) { Caption(Panel().onPanel ? cardWidth - 1 : GetMaxX(), {}); }

}  // namespace svga
