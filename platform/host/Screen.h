#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace host {

// One palette entry with 6-bit intensities (0..63), as the VGA DAC holds them.
struct Rgb6 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// 8-bit value of a 6-bit intensity: round(v * 255 / 63).
constexpr std::uint8_t To8Bit(std::uint8_t v) {
  return static_cast<std::uint8_t>((v * 255 + 31) / 63);
}

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr std::uint8_t kDefaultTextAttribute = 0x07;  // light grey on black

struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = kDefaultTextAttribute;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

// The 80 x 25 colour text screen: CP437 characters with attributes and a cursor (0-based).
struct TextScreen {
  std::array<TextCell, kTextColumns * kTextRows> cells{};
  int cursorColumn = 0;
  int cursorRow = 0;

  TextCell& At(int column, int row) {
    return cells[static_cast<std::size_t>(row * kTextColumns + column)];
  }
  const TextCell& At(int column, int row) const {
    return cells[static_cast<std::size_t>(row * kTextColumns + column)];
  }
};

// The graphics frame buffer: one byte per pixel, holding colour numbers, and the palette in force.
struct FrameBuffer {
  int width = 0;
  int height = 0;
  int colours = 16;  // 16 or 256
  // A free-format mode: its size is the display's, and it is shown one to one on square pixels.
  bool freeFormat = false;
  std::vector<std::uint8_t> pixels;
  std::array<Rgb6, 256> palette{};

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

enum class VideoMode { Text, Graphics };

// What the display shows: the text screen or the frame buffer. The kernel draws into `graphics`,
// the console writes into `text`; hosts present and record it.
struct Screen {
  VideoMode mode = VideoMode::Text;
  TextScreen text;
  FrameBuffer graphics;
};

}  // namespace host
