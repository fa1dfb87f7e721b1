#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace host::testing {

// A PNG as it is stored, without conversions: for checking what the shot writer wrote.
struct PngFile {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<std::uint8_t> palette;  // r, g, b of each PLTE entry
  std::vector<std::uint8_t> pixels;   // row after row, as stored

  std::size_t PaletteSize() const { return palette.size() / 3; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads an 8-bit PNG; nullopt when it is missing or not a PNG libpng can read.
std::optional<PngFile> ReadPngFile(const std::filesystem::path& file);

}  // namespace host::testing
