#pragma once

#include <string_view>

namespace huepix {

// The beginning of --help: the program's usage and what its numbers are.
inline constexpr std::string_view kSynopsis =
    "Usage: huepix MODE... [host options]\n"
    "A chart of all 256 colours in up to seven video modes of the card. Its screens\n"
    "are in German.\n"
    "MODE: up to seven of the card's mode numbers 1 to 81, one for each of the keys\n"
    "F3 to F9 (F2 in the program lists them with their resolutions). None shows\n"
    "the usage screen.\n"
    "First try: huepix 1 2 3 4 5 6 6   (VESA modes)\n"
    "More: man huepix\n";

}  // namespace huepix
