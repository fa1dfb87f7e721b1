#pragma once

#include <filesystem>
#include <map>

#include "platform/fonts/generator/Glyph.h"

namespace fontgen {

// Reads a Hershey font in the .jhf text form: one record per glyph (5-digit number, 3-digit
// vertex count, then the vertices as letter pairs relative to 'R', " R" lifting the pen, the
// first pair giving the left and right edge; records may wrap over lines). The records stand
// for the codes 32, 33, ... in file order. Throws std::runtime_error on malformed input.
std::map<int, Glyph> ReadHersheyFile(const std::filesystem::path& file);

}  // namespace fontgen
