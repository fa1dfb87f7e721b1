/*
 * Writes a captured screen to disk as a PNG, and a text screen also as lines of text. Both kinds
 * of screen become a SourceImage of colour numbers, which WritePng hands to the PNG writer row by
 * row through a callback. Rows come straight from the source when nothing changes, otherwise
 * through WrittenRows, which spreads and recolours them. Files are written through ReplacingFile
 * and committed last.
 */
#include "platform/export/PictureFile.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/fonts/FontImages.h"
#include "platform/host/PngWriter.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/TextScreenImage.h"

namespace exporter {
namespace {

// A picture as colour numbers, row after row, with its palette.
struct SourceImage {
  ImageSize size;
  // Borrowed, like the palette: the frame buffer or vector behind it must outlive the writing.
  const std::uint8_t* pixels = nullptr;
  std::span<const host::Rgb6> palette;

  const std::uint8_t* Row(int y) const {
    return pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width);
  }
};

// Hands out the rows of the written image: source rows spread to the written size, as colour
// numbers or as r, g, b. A row that shows the same source row as the one before is kept.
class WrittenRows {
 public:
  WrittenRows(const SourceImage& source, ImageSize written, bool rgb)
      : source_(source), written_(written), rgb_(rgb) {
    columns_.resize(static_cast<std::size_t>(written.width));
    for (int x = 0; x < written.width; ++x) {
      // The column mapping is the same for each row, so it is worked out once: 3 source pixels
      // spread to 6 give 0, 0, 1, 1, 2, 2.
      columns_[static_cast<std::size_t>(x)] = SourcePixel(x, written.width, source.size.width);
    }
    row_.resize(static_cast<std::size_t>(written.width) * (rgb ? 3 : 1));
    // The table has 256 entries, so the palette must not be longer; numbers past a shorter palette
    // stay black.
    for (std::size_t i = 0; i < source.palette.size(); ++i) {
      colours_[i] = {host::To8Bit(source.palette[i].r), host::To8Bit(source.palette[i].g),
                     host::To8Bit(source.palette[i].b)};
    }
  }

  // The writer takes a plain function and a context pointer, so the context must be a WrittenRows
  // here and a SourceImage in SourceRow.
  static const std::uint8_t* Next(const void* context, int y) {
    return static_cast<const WrittenRows*>(context)->Row(y);
  }

 private:
  const std::uint8_t* Row(int y) const {
    const int sourceY = SourcePixel(y, written_.height, source_.size.height);
    // When enlarging, neighbouring output rows often share a source row, and the buffer already
    // holds it.
    if (sourceY == lastSourceY_) return row_.data();
    lastSourceY_ = sourceY;
    const std::uint8_t* from = source_.Row(sourceY);
    std::uint8_t* to = row_.data();
    for (const int x : columns_) {
      const std::uint8_t colour = from[x];
      if (rgb_) {
        const std::array<std::uint8_t, 3>& rgb = colours_[colour];
        *to++ = rgb[0];
        *to++ = rgb[1];
        *to++ = rgb[2];
      } else {
        *to++ = colour;
      }
    }
    return row_.data();
  }

  const SourceImage& source_;
  ImageSize written_;
  bool rgb_;
  std::vector<int> columns_;
  std::array<std::array<std::uint8_t, 3>, 256> colours_{};
  mutable std::vector<std::uint8_t> row_;
  // No source row is -1, so the first call always fills the buffer.
  mutable int lastSourceY_ = -1;
};

const std::uint8_t* SourceRow(const void* context, int y) {
  return static_cast<const SourceImage*>(context)->Row(y);
}

// Into `file`, which the caller commits.
ImageSize WritePng(host::ReplacingFile& file, const SourceImage& source, const PictureForm& form) {
  const ImageSize written = WrittenSize(source.size, form);
  // Same size and still indexed: the source rows serve as they are, with no copy.
  if (!form.rgb && written == source.size) {
    host::WriteIndexedPng(file, written.width, written.height, source.palette, SourceRow, &source);
    return written;
  }
  const WrittenRows rows(source, written, form.rgb);
  if (form.rgb) {
    host::WriteRgbPng(file, written.width, written.height, WrittenRows::Next, &rows);
  } else {
    host::WriteIndexedPng(file, written.width, written.height, source.palette, WrittenRows::Next,
                          &rows);
  }
  return written;
}

std::filesystem::path WithExtension(const std::filesystem::path& stem, const char* extension) {
  std::filesystem::path file = stem;
  // Appends instead of replacing an extension, so a dot within the stem cuts nothing off.
  file += extension;
  return file;
}

}  // namespace

ImageSize WritePictureFiles(const std::filesystem::path& stem, const host::Screen& screen,
                            const PictureForm& form) {
  if (screen.mode == host::VideoMode::Graphics) {
    const host::FrameBuffer& frame = screen.graphics;
    // Only a 256-colour frame passes its whole palette on; any other gets the first 16 entries.
    const std::size_t colours = frame.colours == 256 ? 256 : 16;
    const SourceImage source{
        {frame.width, frame.height}, frame.pixels.data(), std::span(frame.palette.data(), colours)};
    host::ReplacingFile png(WithExtension(stem, ".png"));
    const ImageSize written = WritePng(png, source, FormFor(form, frame.freeFormat));
    png.Commit();
    return written;
  }

  // Both files complete before either gets its name.
  host::ReplacingFile txt(WithExtension(stem, ".txt"));
  txt.Write(host::ShotWriter::TextScreenLines(screen.text));
  txt.Flush();

  std::vector<std::uint8_t> pixels(std::size_t{host::kTextImageWidth} * host::kTextImageHeight);
  host::RenderTextScreen(screen.text, fonts::TextMode8x16(),
                         std::span<std::uint8_t, host::kTextImageWidth * host::kTextImageHeight>(
                             pixels.data(), pixels.size()));
  const SourceImage source{
      {host::kTextImageWidth, host::kTextImageHeight}, pixels.data(), host::TextPalette()};
  host::ReplacingFile png(WithExtension(stem, ".png"));
  // Uses the form unchanged, so an aspect stretches text screens too.
  const ImageSize written = WritePng(png, source, form);
  txt.Commit();
  png.Commit();
  return written;
}

}  // namespace exporter
