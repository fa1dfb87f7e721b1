/*
 * Finds or replaces the text between a named pair of marker lines. Both public functions go
 * through FindSpan, which walks the text line by line and gives offsets into it, so the marker
 * lines stay outside the span and survive a replacement. Nothing is kept between calls, and the
 * results own copies of their text.
 */
#include "docs/check/MarkedBlocks.h"

namespace docs {
namespace {

// Whether `line` holds `marker` followed by `name` as a whole word.
bool HoldsMarker(std::string_view line, std::string_view marker, std::string_view name) {
  const std::string word = std::string(marker) + std::string(name);
  const std::size_t at = line.find(word);
  if (at == std::string_view::npos) return false;
  const std::size_t end = at + word.size();
  if (end == line.size()) return true;
  const char next = line[end];
  // A hyphen, lower-case letter or digit here continues the name, so a search for "keys" passes
  // over a line marked "keys-x".
  return !(next == '-' || (next >= 'a' && next <= 'z') || (next >= '0' && next <= '9'));
}

struct Span {
  std::size_t begin = 0;  // offset of the block's first character
  std::size_t end = 0;    // offset of the end marker's line
  std::size_t firstLine = 0;
};

std::optional<Span> FindSpan(std::string_view text, std::string_view name) {
  std::optional<Span> span;
  bool open = false;
  std::size_t lineNumber = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = text.find('\n', at);
    next = next == std::string_view::npos ? text.size() : next + 1;
    const std::string_view line = text.substr(at, next - at);
    ++lineNumber;
    if (!open && HoldsMarker(line, "generated: ", name)) {
      open = true;
      span = Span{next, next, lineNumber + 1};
    } else if (open && HoldsMarker(line, "end: ", name)) {
      span->end = at;
      return span;
    }
    at = next;
  }
  // Also reached when a block was opened but its end marker never came, so ReplaceBlock does not
  // cut off the rest of the text.
  return std::nullopt;
}

}  // namespace

std::optional<MarkedBlock> FindBlock(std::string_view text, std::string_view name) {
  const std::optional<Span> span = FindSpan(text, name);
  if (!span) return std::nullopt;
  return MarkedBlock{span->firstLine,
                     std::string(text.substr(span->begin, span->end - span->begin))};
}

std::optional<std::string> ReplaceBlock(std::string_view text, std::string_view name,
                                        std::string_view block) {
  const std::optional<Span> span = FindSpan(text, name);
  if (!span) return std::nullopt;
  std::string result(text.substr(0, span->begin));
  result += block;
  result += text.substr(span->end);
  return result;
}

}  // namespace docs
