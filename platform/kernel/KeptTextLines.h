#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/Screen.h"

namespace kernel {

// The pixels of whole texts of a font drawn before, so that a text drawn again (the same
// characters at the same scale, into frames of the same width) is written as its own words
// instead of glyph by glyph: its box's rows as the fewest 16-byte words that hold its pixels,
// each as its mask (0xFF where the text sets a pixel, in two 8-byte halves) and its place
// relative to the box's top left in the frame. A text's pixels relative to its start point are
// the same wherever it stands, as its glyphs' are; the masks of one text's words never share a
// pixel (the last word of a row may share bytes with the one before it, outside its mask), so
// the words may be written in any order. The memory is reserved on first use and fixed from
// then on: when the words or the texts fill it, every line is dropped and gathered again.
class KeptTextLines {
 public:
  static constexpr int kWordBytes = 16;
  struct Word {
    std::uint64_t mask[2];
    std::ptrdiff_t offset;  // bytes from the box's top left in the frame
  };
  // What besides the characters decides a text's pixels in its font: the size, the user
  // factors where the size is 0, and the direction.
  struct Style {
    std::array<int, 5> size{};
    bool turned = false;
    bool operator==(const Style&) const = default;
  };
  struct Line {
    Style style;
    std::ptrdiff_t pitch = 0;
    std::uint64_t hash = 0;
    std::uint32_t textFirst = 0;
    std::uint32_t textLength = 0;
    std::uint32_t first = 0;  // of its words
    std::uint32_t count = 0;
    // The box relative to the text's start point that the words cover.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool used = false;
  };
  static constexpr std::size_t kLines = 512;
  static constexpr std::size_t kProbes = 4;
  static constexpr std::size_t kWordCapacity = 16384;
  static constexpr std::size_t kTextCapacity = 32 * 1024;
  // Larger texts are not kept.
  static constexpr int kMaxWidth = 2048;
  static constexpr std::size_t kScratchBytes = 64 * 1024;

  // The line kept for the text in this style and frame width, or null.
  const Line* Find(const Style& style, std::ptrdiff_t pitch, std::string_view text);
  const Word* Words(const Line& line) const { return words_.data() + line.first; }
  // A scratch frame of the box's size (width a multiple of kWordBytes), all 0, for the text drawn
  // in colour 1; null when the box is too large to keep.
  host::FrameBuffer* Scratch(int width, int height);
  // Takes the text's words from the scratch frame, which is left all 0 again.
  void Keep(const Style& style, std::ptrdiff_t pitch, std::string_view text, int left, int top);

 private:
  static std::uint64_t Hash(const Style& style, std::ptrdiff_t pitch, std::string_view text);
  bool Matches(const Line& line, const Style& style, std::ptrdiff_t pitch,
               std::string_view text) const;
  void Reserve();
  void DropAll();

  std::vector<Line> lines_;
  std::size_t lastFound_ = 0;  // the place of the line Find found last
  std::vector<Word> words_;
  std::vector<char> texts_;
  host::FrameBuffer scratch_;
};

}  // namespace kernel
