/*
 * Turns a screen and a stored PNG into plain 8-bit colours and compares them pixel by pixel,
 * leaving image files to look at and a one-line account. Both sides pass through `FromIndexed`
 * into an `RgbImage`, so graphics screens, text screens and PNG files can be compared alike. The
 * files are written in steps, and an early return leaves those already written in place.
 * `ImageRow` feeds the finished difference image to the PNG writer.
 */
#include "references/PictureDifference.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/export/PictureFile.h"
#include "platform/fonts/FontImages.h"
#include "platform/host/HostError.h"
#include "platform/host/PngWriter.h"
#include "platform/host/TextScreenImage.h"
#include "platform/host/testing/PngFile.h"

namespace references {
namespace {

using Colour = std::array<std::uint8_t, 3>;

// A picture as 8-bit colours, whatever it was drawn as.
struct RgbImage {
  int width = 0;
  int height = 0;
  // Row by row from the top, `width` to a row without padding; `ImageRow` relies on this.
  std::vector<Colour> pixels;
};

// An index beyond the palette becomes black instead of reading past its end. The number of pixels
// comes from `indices`, so the caller must pass width times height of them.
RgbImage FromIndexed(int width, int height, std::span<const std::uint8_t> indices,
                     const std::vector<Colour>& palette) {
  RgbImage image{width, height, {}};
  image.pixels.reserve(indices.size());
  for (const std::uint8_t index : indices) {
    image.pixels.push_back(index < palette.size() ? palette[index] : Colour{});
  }
  return image;
}

RgbImage ScreenImage(const host::Screen& screen) {
  std::vector<Colour> palette;
  // A graphics screen brings its own palette, of which the first `colours` entries are taken. A
  // text screen has no pixels yet and is drawn below with the 8x16 font and the fixed text
  // palette.
  if (screen.mode == host::VideoMode::Graphics) {
    const host::FrameBuffer& frame = screen.graphics;
    for (int i = 0; i < frame.colours; ++i) {
      const host::Rgb6& entry = frame.palette[static_cast<std::size_t>(i)];
      palette.push_back({host::To8Bit(entry.r), host::To8Bit(entry.g), host::To8Bit(entry.b)});
    }
    return FromIndexed(frame.width, frame.height, frame.pixels, palette);
  }
  for (const host::Rgb6& entry : host::TextPalette()) {
    palette.push_back({host::To8Bit(entry.r), host::To8Bit(entry.g), host::To8Bit(entry.b)});
  }
  // The size must equal the fixed extent of the span made from it below.
  std::vector<std::uint8_t> pixels(std::size_t{host::kTextImageWidth} * host::kTextImageHeight);
  host::RenderTextScreen(screen.text, fonts::TextMode8x16(),
                         std::span<std::uint8_t, host::kTextImageWidth * host::kTextImageHeight>(
                             pixels.data(), pixels.size()));
  return FromIndexed(host::kTextImageWidth, host::kTextImageHeight, pixels, palette);
}

// Gives nullopt for a file that cannot be read, and for a PNG that has no palette or is not 8 bits
// deep.
std::optional<RgbImage> ReadImage(const std::filesystem::path& png) {
  const std::optional<host::testing::PngFile> file = host::testing::ReadPngFile(png);
  if (!file || file->bitDepth != 8 || file->PaletteSize() == 0) return std::nullopt;
  std::vector<Colour> palette;
  for (std::size_t i = 0; i < file->PaletteSize(); ++i) {
    // The file's palette is a flat list of red, green and blue bytes: entry 2 lies at bytes 6, 7
    // and 8.
    palette.push_back({file->palette[3 * i], file->palette[3 * i + 1], file->palette[3 * i + 2]});
  }
  return FromIndexed(file->width, file->height, file->pixels, palette);
}

// Row callback for `WriteRgbPng`. `context` must be an `RgbImage`, and the pointer returned
// reaches into its pixels, so the image has to live until the writer is done.
const std::uint8_t* ImageRow(const void* context, int y) {
  const RgbImage& image = *static_cast<const RgbImage*>(context);
  return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)].data();
}

}  // namespace

std::string WritePictureDifference(const host::Screen& now,
                                   const std::filesystem::path& referencePng,
                                   const std::filesystem::path& folder, const std::string& stem) {
  std::error_code error;
  // With an error code, a failure here does not throw.
  std::filesystem::create_directories(folder, error);
  try {
    // Written before the reference is looked for, so a new picture without a reference can still
    // be seen.
    exporter::WritePictureFiles(folder / (stem + "-now"), now, {});
  } catch (const host::HostError& failure) {
    return failure.what();
  }
  const std::optional<RgbImage> reference = ReadImage(referencePng);
  if (!reference) return "no reference image " + referencePng.string();
  std::filesystem::copy_file(referencePng, folder / (stem + "-reference.png"),
                             std::filesystem::copy_options::overwrite_existing, error);

  const RgbImage drawn = ScreenImage(now);
  // The comparison below pairs pixels by their position in the list, which has a meaning only when
  // both sizes agree.
  if (drawn.width != reference->width || drawn.height != reference->height) {
    return "size " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height) +
           ", reference " + std::to_string(reference->width) + "x" +
           std::to_string(reference->height);
  }
  RgbImage difference{drawn.width, drawn.height, {}};
  difference.pixels.reserve(drawn.pixels.size());
  long changed = 0;
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
    const Colour& was = reference->pixels[i];
    // Compares shown colours, not palette indices. A change in an unused palette entry alters the
    // screen's hash and still counts 0 pixels here.
    if (drawn.pixels[i] != was) {
      ++changed;
      difference.pixels.push_back({255, 0, 0});
      continue;
    }
    // Dividing the sum by 9 gives a third of the average brightness: white, 765 in sum, becomes
    // 85, so the red pixels stand out even on bright pictures.
    const auto grey = static_cast<std::uint8_t>((was[0] + was[1] + was[2]) / 9);
    difference.pixels.push_back({grey, grey, grey});
  }
  try {
    host::WriteRgbPng(folder / (stem + "-difference.png"), difference.width, difference.height,
                      ImageRow, &difference);
  } catch (const host::HostError& failure) {
    return failure.what();
  }
  return std::to_string(changed) + " pixels differ";
}

}  // namespace references
