#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The layout of a stroked font image, shared by the font generator that writes it and the
// kernel that reads it. docs/fonts.md describes it in full.
namespace fonts::format {

inline constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'S', 'F', 'N'};
inline constexpr std::uint8_t kVersion = 1;

inline constexpr int kFirstCode = 32;
inline constexpr int kLastCode = 254;
inline constexpr int kGlyphCount = kLastCode - kFirstCode + 1;

// Header fields, by byte offset. Multi-byte numbers are little-endian.
inline constexpr std::size_t kVersionAt = 4;
inline constexpr std::size_t kNumberAt = 5;
inline constexpr std::size_t kNameAt = 6;  // 4 bytes
inline constexpr std::size_t kNameLength = 4;
inline constexpr std::size_t kCapPixelsAt = 10;
inline constexpr std::size_t kDescenderPixelsAt = 11;
inline constexpr std::size_t kCapUnitsAt = 12;
inline constexpr std::size_t kDescenderUnitsAt = 13;
inline constexpr std::size_t kWidthNumeratorAt = 14;
inline constexpr std::size_t kWidthDenominatorAt = 15;
inline constexpr std::size_t kFirstCodeAt = 16;
inline constexpr std::size_t kLastCodeAt = 17;
inline constexpr std::size_t kDataSizeAt = 18;  // 2 bytes
inline constexpr std::size_t kHeaderSize = 20;

// Glyph table: one entry per code: stroke data offset (2 bytes), advance, reserved (0).
inline constexpr std::size_t kEntrySize = 4;
inline constexpr std::size_t kTableAt = kHeaderSize;
inline constexpr std::size_t kDataAt = kTableAt + kGlyphCount * kEntrySize;

// Stroke data: pairs of signed bytes (x, y) in font units, x from the pen position, y up from
// the baseline. A pair with x = kCommand is a command named by its y.
inline constexpr int kCommand = -128;
inline constexpr int kPenUp = 0;        // the next point starts a new stroke
inline constexpr int kFilledBox = 1;    // the next two points are corners of a filled box
inline constexpr int kGlyphEnd = -128;  // end of the glyph's data

inline constexpr int kMinCoordinate = -127;
inline constexpr int kMaxCoordinate = 127;

}  // namespace fonts::format
