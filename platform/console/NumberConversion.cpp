/*
 * Converts between text and numbers with 16-bit wraparound on reading and blank padding on
 * writing. ParseNumber walks one index through blanks, sign, "$" and digits, and that index also
 * yields the error position.
 */
#include "platform/console/NumberConversion.h"

#include <cctype>

namespace console {
namespace {

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

ParsedNumber Failure(std::size_t index) { return {0, static_cast<int>(index) + 1}; }

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  }
  // At least one digit is needed: "+" stops at index 1 and gives code 2.
  if (i >= text.size()) return Failure(i);
  std::uint16_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], hex);
    if (digit < 0) return Failure(i);
    // The cast drops the higher bits at each digit: 99999 leaves 34463, which becomes -31073 as a
    // signed value.
    magnitude =
        static_cast<std::uint16_t>(magnitude * (hex ? 16u : 10u) + static_cast<unsigned>(digit));
  }
  if (negative) magnitude = static_cast<std::uint16_t>(0u - magnitude);
  return {static_cast<std::int16_t>(magnitude), 0};
}

std::string NumberText(long value, int width, int maxLength) {
  std::string text = std::to_string(value);
  if (width > static_cast<int>(text.size()))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  // The cut comes after the padding, so blanks count towards it. A negative maxLength turns it
  // off.
  if (maxLength >= 0 && static_cast<int>(text.size()) > maxLength)
    text.resize(static_cast<std::size_t>(maxLength));
  return text;
}

}  // namespace console
