/*
 * Formats mode rows into a buffer the caller owns and holds the layout of the five list pages. The
 * groups name rows by number, counted from 1, and together cover rows 1 to 81 without gap or
 * overlap.
 */
#include "huepix/ModeList.h"

#include <algorithm>
#include <charconv>

namespace huepix {
namespace {

// Appends text to a fixed buffer, dropping what does not fit.
class LineWriter {
 public:
  explicit LineWriter(std::span<char> buffer) : buffer_(buffer) {}

  void Append(std::string_view text) {
    // length_ never passes the buffer's size, so this unsigned subtraction cannot wrap; a full
    // buffer gives room 0 and the text is dropped.
    const std::size_t room = buffer_.size() - length_;
    const std::size_t count = std::min(room, text.size());
    std::copy_n(text.begin(), count, buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += count;
  }

  // `value` right-aligned in `width` characters; 0 stands for an unknown value, shown "???".
  void AppendField(int value, std::size_t width) {
    std::array<char, 8> digits{};
    std::string_view text = "???";
    if (value != 0) {
      // to_chars writes no terminator, so the length comes from the end pointer. Eight characters
      // hold any 16-bit value, the longest being "-32768".
      const auto end = std::to_chars(digits.begin(), digits.end(), value).ptr;
      text = std::string_view(digits.data(), static_cast<std::size_t>(end - digits.begin()));
    }
    // Pads only short texts: 320 in width 4 becomes " 320", while a value wider than the field is
    // written whole.
    for (std::size_t k = text.size(); k < width; ++k) Append(" ");
    Append(text);
  }

  std::string_view Text() const { return {buffer_.data(), length_}; }

 private:
  std::span<char> buffer_;
  std::size_t length_ = 0;
};

// The first group puts rows 1 to 6 at y = 20 to 70, so the second starts at 80.
constexpr ModeListGroup kPage1Groups[] = {{1, 6, 14, 20}, {7, 17, 1, 80}};
constexpr ModeListGroup kPage2Groups[] = {
    {18, 20, 14, 20}, {21, 25, 12, 50}, {26, 30, 15, 100}, {31, 34, 14, 150}};
constexpr ModeListGroup kPage3Groups[] = {
    {35, 35, 14, 10}, {36, 46, 13, 20}, {47, 49, 14, 130}, {50, 52, 15, 160}};
constexpr ModeListGroup kPage4Groups[] = {
    {53, 56, 10, 20}, {57, 60, 0, 60}, {61, 64, 15, 100}, {65, 69, 0, 140}};
constexpr ModeListGroup kPage5Groups[] = {{70, 76, 0, 20}, {77, 81, 15, 90}};

}  // namespace

// The returned view points into `buffer` and lasts only until that is written again.
std::string_view ModeListRowText(const ModeListRow& row, std::span<char> buffer) {
  LineWriter line(buffer);
  line.AppendField(row.number, 3);
  line.Append(" ");
  line.AppendField(row.width, 4);
  line.Append(" x ");
  line.AppendField(row.height, 4);
  line.Append("  ");
  line.Append(row.text);
  return line.Text();
}

const std::array<ModeListPageLayout, kModeListPageCount>& ModeListPages() {
  // Static storage keeps the returned reference valid after the call.
  static constexpr std::array<ModeListPageLayout, kModeListPageCount> kPages = {{
      {7, 12, 10, kPage1Groups},
      {1, 9, 1, kPage2Groups},
      {1, 14, 1, kPage3Groups},
      {9, 14, 1, kPage4Groups},
      {7, 2, 1, kPage5Groups},
  }};
  return kPages;
}

}  // namespace huepix
