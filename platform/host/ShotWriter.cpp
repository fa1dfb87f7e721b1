#include "platform/host/ShotWriter.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "platform/fonts/FontImages.h"
#include "platform/host/Cp437.h"
#include "platform/host/HostError.h"
#include "platform/host/PngWriter.h"

namespace host {
namespace {

struct TextRows {
  const TextScreen* text;
  TextFont font;
  mutable std::array<std::uint8_t, kTextImageWidth> row;
};

const std::uint8_t* FrameRow(const void* context, int y) {
  const auto* frame = static_cast<const FrameBuffer*>(context);
  return frame->pixels.data() +
         static_cast<std::size_t>(y) * static_cast<std::size_t>(frame->width);
}

const std::uint8_t* TextRow(const void* context, int y) {
  const auto* rows = static_cast<const TextRows*>(context);
  RenderTextRow(*rows->text, y, rows->font, rows->row);
  return rows->row.data();
}

bool ShowsFrame(const Screen& screen) {
  const FrameBuffer& frame = screen.graphics;
  return screen.mode == VideoMode::Graphics && frame.width > 0 && frame.height > 0 &&
         frame.pixels.size() ==
             static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
}

std::filesystem::path WithExtension(const std::filesystem::path& stem, const char* extension) {
  std::filesystem::path file = stem;
  file += extension;
  return file;
}

}  // namespace

ShotWriter::ShotWriter(std::filesystem::path folder)
    : ShotWriter(std::move(folder), fonts::TextMode8x16()) {}

ShotWriter::ShotWriter(std::filesystem::path folder, TextFont font)
    : folder_(std::move(folder)), font_(font) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (!std::filesystem::is_directory(folder_)) {
    throw HostError("cannot create the shot folder " + folder_.string());
  }
}

std::string ShotWriter::KeyShotStem(int keyNumber) {
  std::array<char, 16> digits{};
  std::snprintf(digits.data(), digits.size(), "%04d", keyNumber);
  return digits.data();
}

std::string ShotWriter::TextScreenLines(const TextScreen& text) {
  std::string lines;
  for (int row = 0; row < kTextRows; ++row) {
    std::array<char, kTextColumns> characters{};
    for (int column = 0; column < kTextColumns; ++column) {
      characters[static_cast<std::size_t>(column)] =
          static_cast<char>(text.At(column, row).character);
    }
    lines += Cp437ToUtf8(std::string_view(characters.data(), characters.size()));
    lines += '\n';
  }
  return lines;
}

void ShotWriter::WriteKeyShot(int keyNumber, const Screen& screen) const {
  Write(KeyShotStem(keyNumber), screen);
}

void ShotWriter::WriteEndShot(const Screen& screen) const { Write("end", screen); }

void ShotWriter::Write(const std::string& stem, const Screen& screen) const {
  const std::filesystem::path path = folder_ / stem;
  if (ShowsFrame(screen)) {
    // A text shot of an earlier run under the same number would contradict this one.
    std::error_code ignored;
    std::filesystem::remove(WithExtension(path, ".txt"), ignored);
    WriteGraphics(WithExtension(path, ".png"), screen.graphics);
  } else {
    WriteText(path, screen.text);
  }
}

void ShotWriter::WriteGraphics(const std::filesystem::path& png, const FrameBuffer& frame) const {
  const std::size_t colours = frame.colours == 256 ? 256 : 16;
  WriteIndexedPng(png, frame.width, frame.height, std::span(frame.palette.data(), colours),
                  FrameRow, &frame);
}

void ShotWriter::WriteText(const std::filesystem::path& stem, const TextScreen& text) const {
  const std::filesystem::path txt = WithExtension(stem, ".txt");
  std::ofstream out(txt, std::ios::binary | std::ios::trunc);
  out << TextScreenLines(text);
  out.close();
  if (!out) throw HostError("cannot write " + txt.string());
  const TextRows rows{&text, font_, {}};
  WriteIndexedPng(WithExtension(stem, ".png"), kTextImageWidth, kTextImageHeight, TextPalette(),
                  TextRow, &rows);
}

}  // namespace host
