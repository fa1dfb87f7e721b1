#pragma once

#include <string_view>

namespace svga {

// The beginning of --help: the program's usage and what its numbers are.
inline constexpr std::string_view kSynopsis =
    "Usage: svga MODE... [host options]\n"
    "A raster test card for each of seven resolutions from 320 x 200 to 1280 x 1024,\n"
    "and ten colour pictures, in 16 colours. Its screens are in German.\n"
    "MODE: up to four of the card's mode numbers 1 to 59 (F2 in the program lists\n"
    "them): the first for the four standard resolutions, then the modes for\n"
    "800 x 600, 1024 x 768 and 1280 x 1024. One number alone serves every\n"
    "resolution; none shows the usage screen.\n"
    "First try: svga 4 5 6 7   (VESA modes; svga 4 51 53 54 for a Tseng card)\n"
    "More: man svga\n";

}  // namespace svga
