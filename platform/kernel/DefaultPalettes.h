#pragma once

#include <array>

#include "platform/host/Screen.h"

namespace kernel {

// The standard 16 EGA/VGA colours in 6-bit values.
const std::array<host::Rgb6, 16>& DefaultPalette16();
// The VGA default palette of the 256-colour modes.
const std::array<host::Rgb6, 256>& DefaultPalette256();

}  // namespace kernel
