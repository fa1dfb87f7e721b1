#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/host/ReplacingFile.h"
#include "platform/host/Screen.h"

namespace host {

// Hands out row `y` of the picture: `width` colour numbers for an indexed PNG, `width` times
// r, g, b for an RGB PNG. The pointer must stay valid until the next call.
using PngRowSource = const std::uint8_t* (*)(const void* context, int y);

// Writes an 8-bit palette PNG with one PLTE entry per palette colour (6-bit intensities scaled
// to 8 bits). Rows go straight from the source to libpng. The file is written under a temporary
// name and gets its own when complete. Throws HostError when it cannot be written.
void WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                     std::span<const Rgb6> palette, PngRowSource rows, const void* context);

// The same into a file that the caller commits, for pictures written with a file beside them.
void WriteIndexedPng(ReplacingFile& file, int width, int height, std::span<const Rgb6> palette,
                     PngRowSource rows, const void* context);

// The same as a 24-bit RGB PNG (8 bits per sample, no palette), for readers without palettes.
void WriteRgbPng(const std::filesystem::path& file, int width, int height, PngRowSource rows,
                 const void* context);
void WriteRgbPng(ReplacingFile& file, int width, int height, PngRowSource rows,
                 const void* context);

}  // namespace host
