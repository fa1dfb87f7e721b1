// memchr for the web build, eight bytes at a time: the C library's own looks at four, and the
// kernel's fill searches its rows for the border colour with it. Plain 64-bit words, no SIMD,
// so that browsers without WebAssembly SIMD run it too.
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" void* memchr(const void* source, int value, std::size_t length) {
  const auto* p = static_cast<const unsigned char*>(source);
  const auto byte = static_cast<unsigned char>(value);
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  const std::uint64_t pattern = kOnes * byte;
  while (length >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    const std::uint64_t x = word ^ pattern;
    // A zero byte of x, the first match, sets its high bit here (little endian).
    const std::uint64_t zeros = (x - kOnes) & ~x & kHighs;
    if (zeros != 0) return const_cast<unsigned char*>(p + __builtin_ctzll(zeros) / 8);
    p += 8;
    length -= 8;
  }
  for (; length > 0; ++p, --length) {
    if (*p == byte) return const_cast<unsigned char*>(p);
  }
  return nullptr;
}
