/*
 * Checks the picture and text files written for screens, by writing them into a temporary folder
 * and reading them back. Graphics screens come from GraphicsScreen with a computed pattern, and
 * text screens are set cell by cell, with CodeFont making each glyph predictable. PNGs are read
 * unconverted, so palette indexes are compared rather than final colours. The stop signal is state
 * outside the writer, so the test that raises it clears it before and after.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

#include "platform/host/HostError.h"
#include "platform/host/ShotWriter.h"
#include "platform/host/StopSignal.h"
#include "platform/host/testing/PngFile.h"
#include "platform/host/testing/TempFolder.h"

namespace host {
namespace {

using testing::PngFile;
using testing::ReadPngFile;
using testing::ReadTextFile;
using testing::TempFolder;

Screen GraphicsScreen(int width, int height, int colours) {
  Screen screen;
  screen.mode = VideoMode::Graphics;
  FrameBuffer& frame = screen.graphics;
  frame.width = width;
  frame.height = height;
  frame.colours = colours;
  frame.pixels.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The factor 3 shifts each row against the one above, so swapped or misplaced rows show up.
      // At x = 36, y = 10 the sum is 66, which is colour 2 of 16 but stays 66 of 256.
      frame.pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>((x + 3 * y) % colours);
    }
  }
  for (std::size_t i = 0; i < frame.palette.size(); ++i) {
    // Each channel follows its own formula within 0 to 63, so exchanged channels are noticed:
    // entry 10 is (10, 6, 53).
    frame.palette[i] = {static_cast<std::uint8_t>(i % 64), static_cast<std::uint8_t>((i * 7) % 64),
                        static_cast<std::uint8_t>(63 - i % 64)};
  }
  return screen;
}

// A font in which every glyph row is the code itself, so that each pixel shows its bit.
std::array<std::uint8_t, 256 * 16> CodeFont() {
  std::array<std::uint8_t, 256 * 16> font{};
  for (std::size_t code = 0; code < 256; ++code) {
    for (std::size_t row = 0; row < 16; ++row)
      font[code * 16 + row] = static_cast<std::uint8_t>(code);
  }
  return font;
}

TEST(ShotWriter, StemsHaveFourDigitsOrMore) {
  EXPECT_EQ(ShotWriter::KeyShotStem(1), "0001");
  EXPECT_EQ(ShotWriter::KeyShotStem(42), "0042");
  EXPECT_EQ(ShotWriter::KeyShotStem(9999), "9999");
  EXPECT_EQ(ShotWriter::KeyShotStem(10000), "10000");
}

TEST(ShotWriter, GraphicsShotsAreIndexedPngsWithThePaletteInForce) {
  for (const int colours : {16, 256}) {
    TempFolder folder;
    ShotWriter writer(folder / "nested/shots");
    const Screen screen = GraphicsScreen(37, 11, colours);
    writer.WriteKeyShot(12, screen);
    const std::optional<PngFile> png = ReadPngFile(folder / "nested/shots/0012.png");
    ASSERT_TRUE(png) << colours;
    EXPECT_EQ(png->width, 37);
    EXPECT_EQ(png->height, 11);
    EXPECT_EQ(png->bitDepth, 8);
    EXPECT_EQ(png->colourType, 3) << "palette colour type";
    // The stored palette has as many entries as the screen has colours, though pixels take 8 bits
    // even with 16 colours.
    ASSERT_EQ(png->PaletteSize(), static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < png->PaletteSize(); ++i) {
      const Rgb6 v = screen.graphics.palette[i];
      EXPECT_EQ(png->palette[i * 3], std::lround(v.r * 255.0 / 63.0)) << i;
      EXPECT_EQ(png->palette[i * 3 + 1], std::lround(v.g * 255.0 / 63.0)) << i;
      EXPECT_EQ(png->palette[i * 3 + 2], std::lround(v.b * 255.0 / 63.0)) << i;
    }
    EXPECT_EQ(png->pixels, screen.graphics.pixels);
    EXPECT_FALSE(std::filesystem::exists(folder / "nested/shots/0012.txt"));
  }
}

// The scale is 255/63, about 4.05, so multiples of 21 come out exact. 32 tells rounding from
// truncation, which would give 129.
TEST(ShotWriter, SixBitIntensitiesAreRoundedTo8Bits) {
  EXPECT_EQ(To8Bit(0), 0);
  EXPECT_EQ(To8Bit(21), 85);
  EXPECT_EQ(To8Bit(42), 170);
  EXPECT_EQ(To8Bit(63), 255);
  EXPECT_EQ(To8Bit(1), 4);     // 4.05
  EXPECT_EQ(To8Bit(31), 125);  // 125.48
  EXPECT_EQ(To8Bit(32), 130);  // 129.52
}

TEST(ShotWriter, TextShotsAreTwentyFiveLinesOfEightyCharacters) {
  TempFolder folder;
  ShotWriter writer(folder.Path());
  Screen screen;
  screen.text.At(0, 0).character = 'H';
  screen.text.At(1, 0).character = 0x84;   // ä
  screen.text.At(2, 0).character = 0x01;   // ☺
  screen.text.At(3, 0).character = 0x00;   // blank
  screen.text.At(4, 0).character = 0x7F;   // ⌂
  screen.text.At(79, 0).character = 0xC4;  // ─
  screen.text.At(0, 24).character = 'z';
  writer.WriteEndShot(screen);
  const std::string text = ReadTextFile(folder / "end.txt");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "every line ends in a newline";
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 25u);
  // Cells 0 to 4 give five characters, the 74 blanks are cells 5 to 78, and the line character is
  // cell 79: 80 in all, though more bytes in UTF-8.
  EXPECT_EQ(lines[0], "H\u00E4\u263A \u2302" + std::string(74, ' ') + "\u2500");
  EXPECT_EQ(lines[1], std::string(80, ' '));
  EXPECT_EQ(lines[24], "z" + std::string(79, ' '));
  EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
}

TEST(ShotWriter, TextShotPngShowsCellsInTheirColours) {
  TempFolder folder;
  const std::array<std::uint8_t, 256 * 16> font = CodeFont();
  ShotWriter writer(folder.Path(), font);
  Screen screen;
  screen.text.At(0, 0) = {0xB3, 0x1E};    // 10110011, yellow on blue, no joining column
  screen.text.At(1, 0) = {0xC5, 0x4F};    // 11000101, white on red, 9th column repeats the 8th
  screen.text.At(2, 0) = {0xDE, 0x9A};    // last joining code, 8th bit 0
  screen.text.At(79, 24) = {0xFF, 0xF0};  // blink bit: shown on, bright white background
  writer.WriteKeyShot(1, screen);
  const std::optional<PngFile> png = ReadPngFile(folder / "0001.png");
  ASSERT_TRUE(png);
  // 80 cells of 9 pixels and 25 rows of 16 pixels.
  EXPECT_EQ(png->width, 720);
  EXPECT_EQ(png->height, 400);
  EXPECT_EQ(png->bitDepth, 8);
  ASSERT_EQ(png->PaletteSize(), 16u);
  EXPECT_EQ(png->palette[6 * 3 + 1], 85) << "colour 6 is brown (42, 21, 0)";
  const auto row = [&](int cell, int y) {
    std::string bits;
    for (int x = 0; x < 9; ++x) bits += static_cast<char>('a' + png->At(cell * 9 + x, y));
    return bits;
  };
  // Letters: 'a' + colour number.
  EXPECT_EQ(row(0, 0), "oboobboob");
  // The low half of attribute 0x1E is foreground 14 ('o') and the high half background 1 ('b').
  // The bits 10110011 therefore read oboobboo, and the ninth column is background. Row 15 equals
  // row 0 because CodeFont repeats the code in every row.
  EXPECT_EQ(row(0, 15), "oboobboob");
  EXPECT_EQ(row(1, 7), "ppeeepepp");
  // Attribute 0x9A has its top bit set, which selects background 9 ('j') rather than blinking. The
  // ninth column repeats the eighth, and as that bit is 0 it is background here.
  EXPECT_EQ(row(2, 3), "kkjkkkkjj");
  EXPECT_EQ(row(3, 0), "aahaaaaaa") << "an untouched cell: ' ' in light grey on black";
  EXPECT_EQ(png->At(79 * 9, 399), 0);
  // Pixel 719 is the last of the row. All eight bits of 0xFF are set, so a repeated eighth column
  // would give 0 here instead of 15.
  EXPECT_EQ(png->At(79 * 9 + 8, 399), 15) << "9th column of 0xFF is background";
}

TEST(ShotWriter, AGraphicsShotReplacesATextShotOfTheSameNumber) {
  TempFolder folder;
  ShotWriter writer(folder.Path());
  // A default Screen is in text mode, so this leaves a .txt beside the .png; the graphics shot
  // below must remove it, or the old text would seem to belong to the new picture.
  writer.WriteKeyShot(3, Screen{});
  ASSERT_TRUE(std::filesystem::exists(folder / "0003.txt"));
  writer.WriteKeyShot(3, GraphicsScreen(4, 4, 16));
  EXPECT_FALSE(std::filesystem::exists(folder / "0003.txt"));
  EXPECT_EQ(ReadPngFile(folder / "0003.png")->width, 4);
}

TEST(ShotWriter, FailuresToWriteAreReported) {
  TempFolder folder;
  std::ofstream(folder / "file") << "x";
  EXPECT_THROW(ShotWriter(folder / "file"), HostError);
  ShotWriter writer(folder / "shots");
  std::filesystem::create_directory(folder / "shots/end.png");  // a folder where the file goes
  EXPECT_THROW(writer.WriteEndShot(GraphicsScreen(4, 4, 16)), HostError);
}

#ifndef _WIN32  // links and FIFOs: POSIX only
// A link or a FIFO under a shot's name is replaced: not followed, not waited on.
TEST(ShotWriter, WhatStandsUnderAShotsNameIsReplacedNotFollowed) {
  TempFolder folder;
  std::ofstream(folder / "elsewhere") << "keep";
  ShotWriter writer(folder / "shots");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "shots/0001.png");
  // Opening a FIFO for writing normally blocks until someone reads it, so a writer that opened the
  // name itself would hang here.
  ASSERT_EQ(::mkfifo((folder / "shots/0002.png").c_str(), 0600), 0);
  writer.WriteKeyShot(1, GraphicsScreen(8, 8, 16));
  writer.WriteKeyShot(2, GraphicsScreen(8, 8, 16));
  EXPECT_EQ(ReadTextFile(folder / "elsewhere"), "keep");
  for (const char* name : {"shots/0001.png", "shots/0002.png"}) {
    // symlink_status looks at the name itself. Plain status would follow a remaining link to
    // "elsewhere" and report a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name)));
    EXPECT_TRUE(ReadPngFile(folder / name)) << name;
  }
}
#endif

// A shot cut short leaves the previous file of its name and no temporary file.
TEST(ShotWriter, AShotCutShortKeepsThePreviousFile) {
  TempFolder folder;
  ShotWriter writer(folder.Path());
  std::ofstream(folder / "0001.png") << "previous";
  ClearStopSignal();
  NoteStop(130);
  NoteStop(130);  // urgent: the writer gives up between rows
  EXPECT_THROW(writer.WriteKeyShot(1, GraphicsScreen(64, 64, 16)), WriteInterrupted);
  // With the stop still pending the end shot is skipped without an exception, as the folder
  // listing below confirms.
  writer.WriteEndShot(GraphicsScreen(64, 64, 16));
  ClearStopSignal();
  EXPECT_EQ(ReadTextFile(folder / "0001.png"), "previous");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"0001.png"}) << "no end shot, no temporary file";
}

}  // namespace
}  // namespace host
