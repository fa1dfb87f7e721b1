#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/fonts/generator/Glyph.h"
#include "platform/fonts/generator/StrokeFontDefinition.h"

namespace fontgen {

// Encodes the glyphs of codes 32..254 as a font image (platform/fonts/FontImageFormat.h).
// Throws std::runtime_error when a glyph does not fit the format.
std::vector<std::uint8_t> WriteFontImage(const StrokeFontDefinition& font,
                                         const std::map<int, Glyph>& glyphs);

}  // namespace fontgen
