#pragma once

#include <cstdint>

namespace huepix {

// Key codes as KeyLoop compares them: the character code, or the scan code of an extended key.
// A plain character of the same code acts alike (";" is F1, "H" is Up, "-" is Alt+X).
inline constexpr std::uint8_t kEscKey = 27;
inline constexpr std::uint8_t kAltXKey = 45;
inline constexpr std::uint8_t kF1Key = 59;
inline constexpr std::uint8_t kF2Key = 60;
inline constexpr std::uint8_t kF3Key = 61;
inline constexpr std::uint8_t kF4Key = 62;
inline constexpr std::uint8_t kF5Key = 63;
inline constexpr std::uint8_t kF6Key = 64;
inline constexpr std::uint8_t kF7Key = 65;
inline constexpr std::uint8_t kF8Key = 66;
inline constexpr std::uint8_t kF9Key = 67;
inline constexpr std::uint8_t kF10Key = 68;
inline constexpr std::uint8_t kUpKey = 72;
inline constexpr std::uint8_t kDownKey = 80;

}  // namespace huepix
