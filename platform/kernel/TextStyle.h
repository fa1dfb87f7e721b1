#pragma once

namespace kernel {

inline constexpr int kHorizontalText = 0;
inline constexpr int kVerticalText = 1;  // a quarter turn counter-clockwise, read bottom to top

// The text settings of SetTextStyle and SetUserCharSize. Size 0 scales the font's design size
// by multX/divX across and multY/divY down; sizes 1 to 10 use the fixed size table.
struct TextStyle {
  int font = 0;
  int direction = kHorizontalText;
  int size = 1;
  int multX = 1;
  int divX = 1;
  int multY = 1;
  int divY = 1;
};

}  // namespace kernel
