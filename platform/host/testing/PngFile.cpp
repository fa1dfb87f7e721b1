/*
 * Decodes a whole PNG into a plain struct through libpng, keeping palette and pixel bytes
 * unconverted. ReadPngFile owns the file handle and the result, while ReadStream does the libpng
 * work on both and reports failure by its return value, so the handle is closed on either path. A
 * struct left half filled by a failed read is dropped.
 */
#include "platform/host/testing/PngFile.h"

#include <png.h>

#include <cstdio>

#include "platform/host/ReadingFile.h"

namespace host::testing {
namespace {

// Fills `out` from an open file; false when libpng fails. Free of objects with destructors
// between setjmp and the return because libpng reports errors by longjmp.
bool ReadStream(std::FILE* file, PngFile& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a later libpng call comes back here with a nonzero setjmp value, and the same
  // branch then frees both structs; it also serves a null info.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  out.bitDepth = png_get_bit_depth(png, info);
  out.colourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  if (png_get_PLTE(png, info, &palette, &entries) != 0) {
    out.palette.resize(static_cast<std::size_t>(entries) * 3);
    for (int i = 0; i < entries; ++i) {
      out.palette[static_cast<std::size_t>(i) * 3] = palette[i].red;
      out.palette[static_cast<std::size_t>(i) * 3 + 1] = palette[i].green;
      out.palette[static_cast<std::size_t>(i) * 3 + 2] = palette[i].blue;
    }
  }
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  png_bytepp rows = png_get_rows(png, info);
  out.pixels.resize(rowBytes * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // The row pointers belong to libpng and die with the destroy call below, so the bytes are
    // copied out first.
    std::copy(rows[y], rows[y] + rowBytes,
              out.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes) * y);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<PngFile> ReadPngFile(const std::filesystem::path& file) {
  std::FILE* in = host::OpenForReading(file);
  if (in == nullptr) return std::nullopt;
  PngFile png;
  const bool read = ReadStream(in, png);
  std::fclose(in);
  if (!read) return std::nullopt;
  return png;
}

}  // namespace host::testing
