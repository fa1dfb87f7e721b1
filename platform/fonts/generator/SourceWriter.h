#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fontgen {

struct ByteTable {
  std::string name;      // C++ name of the array
  std::string function;  // for the stroked images: the FontImages.h function returning it
  std::vector<std::uint8_t> bytes;
};

// Writes platform/fonts/FontImages.h's definitions: the four stroked images, the 8 x 8 and the
// 8 x 16 bitmap tables. The file is only rewritten when its text changes.
void WriteFontSource(const std::filesystem::path& file, const std::vector<ByteTable>& strokeImages,
                     const ByteTable& bitmap8x8, const ByteTable& bitmap8x16);

}  // namespace fontgen
