#pragma once

#include "platform/kernel/GlyphRunCache.h"
#include "platform/kernel/KeptTextLines.h"

namespace kernel {

// What text drawing keeps of one stroked font's glyphs and whole texts drawn before. The kernel
// holds one for each font it draws and drops it when the font's image is replaced.
struct TextCaches {
  GlyphRunCache glyphs;
  KeptTextLines lines;
};

}  // namespace kernel
