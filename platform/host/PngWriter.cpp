#include "platform/host/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/host/HostError.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/StopSignal.h"

namespace host {
namespace {

// libpng's own handlers print to stderr; these stay silent and report through the result.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// The libpng part, kept free of objects with destructors because libpng reports errors by
// longjmp back to the setjmp here. Without a palette the rows are r, g, b samples. Gives up
// when a second stop signal asks for the run to end at once.
bool WritePngStream(std::FILE* file, int width, int height, const png_color* palette,
                    int paletteSize, PngRowSource rows, const void* context) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               palette != nullptr ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette != nullptr) png_set_PLTE(png, info, palette, paletteSize);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    if (StopIsUrgent()) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_write_row(png, rows(context, y));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

void WritePng(ReplacingFile& out, int width, int height, const png_color* palette, int paletteSize,
              PngRowSource rows, const void* context) {
  errno = 0;
  if (!WritePngStream(out.Stream(), width, height, palette, paletteSize, rows, context)) {
    out.Fail();
  }
  out.Flush();
}

}  // namespace

void WriteIndexedPng(ReplacingFile& file, int width, int height, std::span<const Rgb6> palette,
                     PngRowSource rows, const void* context) {
  std::array<png_color, 256> colours{};
  const std::size_t count = std::min(palette.size(), colours.size());
  for (std::size_t i = 0; i < count; ++i) {
    colours[i] = {To8Bit(palette[i].r), To8Bit(palette[i].g), To8Bit(palette[i].b)};
  }
  WritePng(file, width, height, colours.data(), static_cast<int>(count), rows, context);
}

void WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                     std::span<const Rgb6> palette, PngRowSource rows, const void* context) {
  ReplacingFile out(file);
  WriteIndexedPng(out, width, height, palette, rows, context);
  out.Commit();
}

void WriteRgbPng(ReplacingFile& file, int width, int height, PngRowSource rows,
                 const void* context) {
  WritePng(file, width, height, nullptr, 0, rows, context);
}

void WriteRgbPng(const std::filesystem::path& file, int width, int height, PngRowSource rows,
                 const void* context) {
  ReplacingFile out(file);
  WriteRgbPng(out, width, height, rows, context);
  out.Commit();
}

}  // namespace host
