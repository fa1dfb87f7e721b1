#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host {

// The Unicode character that code page 437 shows for `code`: the glyphs of codes 1 to 31 and
// 127 (☺ ☻ ♥ … ⌂) included, code 0 as a blank.
char32_t Cp437ToUnicode(std::uint8_t code);

// CP437 bytes as UTF-8, every byte shown as its glyph.
std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 text as CP437 bytes: ASCII stays as it is (control bytes such as tab included), other
// characters become their CP437 code, '?' where the code page has none.
std::string Utf8ToCp437(std::string_view utf8);

// The same into `buffer`, without allocating: text beyond the buffer's size is cut off.
std::string_view Utf8ToCp437(std::string_view utf8, std::span<char> buffer);

}  // namespace host
