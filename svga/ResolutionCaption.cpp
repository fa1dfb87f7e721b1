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

void Svga::ResolutionCaption() {
  const int size = GetMaxX() > 800 ? 6 : 4;
  SetTextStyle(2, 0, size);
  OutTextXY(10, GetMaxX() / 64, CaptionText());
}

}  // namespace svga
