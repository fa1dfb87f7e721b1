#pragma once

#include <cstdint>
#include <string>

#include "platform/host/Screen.h"

namespace references {

// A 64-bit FNV-1a hash of everything a screen shows. A graphics screen: its size, its number of
// colours, every pixel and the palette entries in use. A text screen: every cell's character and
// attribute, and the 720 x 400 image the VGA shows of it, so that a change of a glyph counts too.
std::uint64_t ScreenHash(const host::Screen& screen);

// The hash as 16 lower-case hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace references
