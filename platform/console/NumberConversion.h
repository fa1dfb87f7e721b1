#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct ParsedNumber {
  std::int16_t value = 0;  // 0 unless the whole text was a number
  int code = 0;            // 0, or the 1-based position of the first character that does not fit
};

// Reads leading blanks, an optional sign, then decimal digits or "$" and hexadecimal digits.
// The value keeps its low 16 bits however many digits come. Where the text ends before a
// needed digit ("", "+", "$", blanks only) the code is the position just after its end.
ParsedNumber ParseNumber(std::string_view text);

// `value` in decimal without leading blanks, padded on the left with blanks to `width`, then cut
// to `maxLength` characters keeping the first ones.
std::string NumberText(long value, int width = 0, int maxLength = 255);

}  // namespace console
