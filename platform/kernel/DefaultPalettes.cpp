#include "platform/kernel/DefaultPalettes.h"

#include <cstdint>

#include "platform/host/StandardPalette.h"

namespace kernel {
namespace {

std::array<host::Rgb6, 256> BuildPalette256() {
  std::array<host::Rgb6, 256> palette{};
  const auto& base = DefaultPalette16();
  for (std::size_t i = 0; i < 16; ++i) palette[i] = base[i];

  constexpr std::uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (std::size_t i = 0; i < 16; ++i) palette[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};

  // Nine runs of 24 hues (three intensities, three saturations), each from five levels
  // a < b < c < d < e: blue, magenta, red, yellow, green, cyan and back to blue.
  constexpr std::uint8_t kLevels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
  };
  std::size_t n = 32;
  for (const auto& level : kLevels) {
    const std::uint8_t a = level[0];
    const std::uint8_t e = level[4];
    for (int k = 0; k < 4; ++k) palette[n++] = {level[k], a, e};  // a..d, a, e
    for (int k = 4; k > 0; --k) palette[n++] = {e, a, level[k]};  // e, a, e..b
    for (int k = 0; k < 4; ++k) palette[n++] = {e, level[k], a};  // e, a..d, a
    for (int k = 4; k > 0; --k) palette[n++] = {level[k], e, a};  // e..b, e, a
    for (int k = 0; k < 4; ++k) palette[n++] = {a, e, level[k]};  // a, e, a..d
    for (int k = 4; k > 0; --k) palette[n++] = {a, level[k], e};  // a, e..b, e
  }
  // 248..255 stay black.
  return palette;
}

}  // namespace

const std::array<host::Rgb6, 16>& DefaultPalette16() { return host::kStandardPalette16; }

const std::array<host::Rgb6, 256>& DefaultPalette256() {
  static const std::array<host::Rgb6, 256> palette = BuildPalette256();
  return palette;
}

}  // namespace kernel
