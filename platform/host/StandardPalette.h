#pragma once

#include <array>

#include "platform/host/Screen.h"

namespace host {

// The 16 standard EGA/VGA colours in 6-bit values: the palette of the text screen and of the
// 16-colour graphics modes, and the first 16 entries of the 256-colour default palette.
inline constexpr std::array<Rgb6, 16> kStandardPalette16 = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

}  // namespace host
