/*
 * Saves the current screen as image and text files in one folder. Key shots and the end shot both
 * pass through Write, which lets ShowsFrame pick the graphics or text form and notes the first
 * failure in failed_. The PNG writer pulls pixels through a row callback with an untyped context:
 * FrameRow points into the frame buffer, TextRow renders each row on demand. MayWrite tests a path
 * against the same naming scheme without needing a writer.
 */
#include "platform/host/ShotWriter.h"

#include <array>
#include <cstdio>

#include "platform/fonts/FontImages.h"
#include "platform/host/Cp437.h"
#include "platform/host/HostError.h"
#include "platform/host/OutputFolder.h"
#include "platform/host/PngWriter.h"
#include "platform/host/ReplacingFile.h"
#include "platform/host/StopSignal.h"

namespace host {
namespace {

// Context for TextRow. The buffer is mutable because the callback receives its context as const;
// each call overwrites it, so a returned row lasts only until the next.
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

// A graphics screen whose buffer does not match its size is shot as text: 320 x 200 needs exactly
// 64000 pixels. FrameRow relies on this, as it does no bounds check.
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
  if (const std::string problem = MakeOutputFolder(folder_, "shot folder"); !problem.empty()) {
    throw HostError(problem);
  }
}

namespace {

// "0012.png", "12345.txt" and "end.png" pass; "12.png" does not, since KeyShotStem pads to four
// digits. The comparison is case-sensitive.
bool IsShotName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string stem = name.substr(0, dot);
  const std::string extension = name.substr(dot);
  if (extension != ".png" && extension != ".txt") return false;
  if (stem == "end") return true;
  return stem.size() >= 4 && stem.find_first_not_of("0123456789") == std::string::npos;
}

// The folder as the file system finds it, links resolved as far as they exist.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::absolute(path, error);
  if (!error) {
    std::filesystem::path canonical = std::filesystem::weakly_canonical(resolved, error);
    if (!error) resolved = std::move(canonical);
  }
  resolved = resolved.lexically_normal();
  // "dir/" and "dir" are the same folder.
  if (!resolved.has_filename() && resolved.has_parent_path()) resolved = resolved.parent_path();
  return resolved;
}

}  // namespace

bool ShotWriter::MayWrite(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const std::filesystem::path shotFolder = Resolved(folder);
  const auto isShot = [&](const std::filesystem::path& path) {
    return IsShotName(path.filename().string()) && path.parent_path() == shotFolder;
  };
  // The name as given (a shot would replace it) and, for a link, the file it leads to (the
  // other output would write there).
  std::error_code error;
  const std::filesystem::path given = std::filesystem::absolute(file, error);
  // Only the folder part is resolved here, so a link named 0001.png in the shot folder matches
  // wherever it leads.
  if (!error && isShot(Resolved(given.parent_path()) / given.filename())) return true;
  return isShot(Resolved(file));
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
    // The explicit length keeps all 80 cells even when one holds code 0, which would end a C
    // string.
    lines += Cp437ToUtf8(std::string_view(characters.data(), characters.size()));
    lines += '\n';
  }
  return lines;
}

void ShotWriter::WriteKeyShot(int keyNumber, const Screen& screen) {
  Write(KeyShotStem(keyNumber), screen);
}

void ShotWriter::WriteEndShot(const Screen& screen) {
  if (StopIsUrgent()) return;
  Write("end", screen);
}

void ShotWriter::Write(const std::string& stem, const Screen& screen) {
  const std::filesystem::path path = folder_ / stem;
  try {
    if (ShowsFrame(screen)) {
      WriteGraphics(WithExtension(path, ".png"), screen.graphics);
      // A text shot of an earlier run under the same number would contradict this one.
      std::error_code ignored;
      // Comes after the PNG is written, so a failed shot leaves the old text too; failing to
      // delete it does not fail the shot.
      std::filesystem::remove(WithExtension(path, ".txt"), ignored);
    } else {
      WriteText(path, screen.text);
    }
  } catch (const HostError&) {
    // The end shot after a failed one is still tried, but the failure was reported already.
    if (failed_) return;
    // Stays set for the writer's life, so a success in between does not make a later failure throw
    // again.
    failed_ = true;
    throw;
  }
}

void ShotWriter::WriteGraphics(const std::filesystem::path& png, const FrameBuffer& frame) const {
  // A count other than 256 is treated as 16, and just that many palette entries go to the PNG
  // writer.
  const std::size_t colours = frame.colours == 256 ? 256 : 16;
  WriteIndexedPng(png, frame.width, frame.height, std::span(frame.palette.data(), colours),
                  FrameRow, &frame);
}

void ShotWriter::WriteText(const std::filesystem::path& stem, const TextScreen& text) const {
  // Both files complete before either gets its name.
  ReplacingFile txt(WithExtension(stem, ".txt"));
  txt.Write(TextScreenLines(text));
  txt.Flush();
  ReplacingFile png(WithExtension(stem, ".png"));
  const TextRows rows{&text, font_, {}};
  WriteIndexedPng(png, kTextImageWidth, kTextImageHeight, TextPalette(), TextRow, &rows);
  // Reached only when both files were written; an exception above leaves both uncommitted.
  txt.Commit();
  png.Commit();
}

}  // namespace host
