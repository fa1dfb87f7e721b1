#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/PictureSize.h"

namespace kernel::testing {

// One public drawing call of the kernel with its arguments, as the differential check runs it.
enum class Op : std::uint8_t {
  InitGraph,  // driver (0 OAK16, 1 VGA16, 2 VGA256), mode; freeSize, showFails
  ClearDevice,
  MoveTo,
  LineTo,
  LineRel,
  Line,
  VerticalLineGroups,  // firstX, lit, period, groups, y, dy
  Rectangle,
  Circle,
  PutPixel,
  SetColor,
  SetLineStyle,  // style, pattern, thickness
  SetFillStyle,
  FloodFill,
  RectangleAndFill,  // x1, y1, x2, y2, seedX, seedY, border
  SetRGBPalette,
  SetTextStyle,  // font, direction, size
  SetUserCharSize,
  OutTextXY,  // x, y, text (an index into FuzzTexts)
  GraphResult,
};

struct Call {
  Op op;
  std::array<int, 7> args{};
  host::PictureSize freeSize{};  // InitGraph: the host's size for the free-format modes
  bool showFails = false;        // InitGraph: the host cannot show the mode
};

// The texts OutTextXY draws: the pictures' kinds (words, numbers, umlauts, box characters), an
// empty one, codes without a glyph and one longer than any picture's.
std::span<const std::string> FuzzTexts();

// The call as its line in a report, such as "RectangleAndFill (152, 0, 372, 479, 165, 20, 66)".
std::string Describe(const Call& call);

// `count` random calls from `seed`, the same for the same seed on every machine: every call
// with coordinates up to the int limits, biased towards what the kernel keeps of its frame
// (fields painted as the pictures paint them, rectangles nested in, touching and crossing the
// ones before, seeds inside them, texts drawn again in the pictures' styles).
std::vector<Call> RandomCalls(std::uint64_t seed, std::size_t count);

}  // namespace kernel::testing
