#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace huepix {

inline constexpr std::size_t kModeListRowCount = 81;
// Room for the longest row text (row 42: 76 characters).
inline constexpr std::size_t kModeListRowTextSize = 96;

// One mode of the VGA256 driver as the mode list names it. A resolution of 0 x 0 is shown as
// "??? x ???".
struct ModeListRow {
  std::int16_t number;
  std::int16_t width;
  std::int16_t height;
  std::string_view text;
};

// The 81 rows in mode-number order.
const std::array<ModeListRow, kModeListRowCount>& ModeListRows();

// The row as one line: number in 3 characters, a blank, width in 4, " x ", height in 4, two
// blanks, the text. Written into `buffer` (cut to its size); no allocation.
std::string_view ModeListRowText(const ModeListRow& row, std::span<char> buffer);

// A run of consecutive rows drawn in one colour, 10 pixels apart from `firstY` down.
struct ModeListGroup {
  int firstRow;
  int lastRow;
  int colour;
  int firstY;
};

// Colours and rows of one page of the mode list.
struct ModeListPageLayout {
  int background;
  int frame;
  int headingY;
  std::span<const ModeListGroup> groups;
};

inline constexpr int kModeListPageCount = 5;

// Page n (1 to 5) is entry n - 1.
const std::array<ModeListPageLayout, kModeListPageCount>& ModeListPages();

}  // namespace huepix
