#pragma once

#include <filesystem>
#include <map>

#include "platform/fonts/generator/Glyph.h"
#include "platform/fonts/generator/GlyphRecipes.h"
#include "platform/fonts/generator/PixelGlyphs.h"
#include "platform/fonts/generator/StrokeFontDefinition.h"

namespace fontgen {

// Builds the glyphs of codes 32..254 of one stroked font: ASCII, Greek letters and
// mathematical signs from the Hershey files of `hersheyDir`, everything else from `recipes`;
// the glyphs of `pixelGlyphs` (may be null) replace all others of their codes. x comes in the
// font's x units (the definition's scale of Hershey half units), y in half units. Throws
// std::runtime_error when a source is missing or a code stays without a glyph.
std::map<int, Glyph> BuildStrokeFont(const StrokeFontDefinition& font,
                                     const std::filesystem::path& hersheyDir,
                                     const Recipes& recipes, const PixelGlyphs* pixelGlyphs);

}  // namespace fontgen
