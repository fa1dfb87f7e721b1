#include "platform/kernel/Raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KERNEL_WIDE_BLEND 1
#endif

namespace kernel {
namespace {
// Products of two coordinates of any int size need more than 64 bits.
__extension__ typedef __int128 Wide;

// Sets the `count` pixels at `row` whose mask byte is 0xFF to `colour`, keeping the others.
void BlendRow(std::uint8_t* row, const std::uint8_t* mask, std::size_t count, std::uint8_t colour) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (count >= 16) {
    const __m128i c = _mm_set1_epi8(static_cast<char>(colour));
    const auto blended = [&](std::size_t at) {
      const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + at));
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
      return _mm_or_si128(_mm_andnot_si128(m, v), _mm_and_si128(m, c));
    };
    const auto store = [&](std::size_t at, __m128i v) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + at), v);
    };
    // The last block overlaps the one before. It is read first: a read of bytes just stored by
    // a store it only partly overlaps would wait for that store. A pixel's blend depends only
    // on its own value, so the overlap is written the same by both blocks.
    const std::size_t lastAt = count - 16;
    const __m128i last = blended(lastAt);
    for (; i < lastAt; i += 16) store(i, blended(i));
    store(lastAt, last);
    return;
  }
#endif
  for (; i < count; ++i) {
    if (mask[i] != 0) row[i] = colour;
  }
}

// The same for `rows` rows `stride` apart, on processors with 32-byte vectors when there are
// at least 32 pixels: half the loads, blends and stores of the 16-byte blocks.
#if defined(KERNEL_WIDE_BLEND)
__attribute__((target("avx2"))) void BlendRowsWide(std::uint8_t* row, std::size_t rows,
                                                   std::size_t stride, const std::uint8_t* mask,
                                                   std::size_t count, std::uint8_t colour) {
  const __m256i c = _mm256_set1_epi8(static_cast<char>(colour));
  const std::size_t lastAt = count - 32;
  const auto* const lastMask = reinterpret_cast<const __m256i*>(mask + lastAt);
  for (; rows > 0; --rows, row += stride) {
    // As in BlendRow: the overlapping last block is read before the stores before it.
    const __m256i last =
        _mm256_blendv_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + lastAt)), c,
                           _mm256_loadu_si256(lastMask));
    for (std::size_t i = 0; i < lastAt; i += 32) {
      auto* const at = reinterpret_cast<__m256i*>(row + i);
      const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i));
      _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at), c, m));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + lastAt), last);
  }
}

bool WideBlendAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return available;
}
#endif

void BlendRows(std::uint8_t* row, std::size_t rows, std::size_t stride, const std::uint8_t* mask,
               std::size_t count, std::uint8_t colour) {
#if defined(KERNEL_WIDE_BLEND)
  if (count >= 32 && WideBlendAvailable()) {
    return BlendRowsWide(row, rows, stride, mask, count, colour);
  }
#endif
  for (; rows > 0; --rows, row += stride) BlendRow(row, mask, count, colour);
}

// Sets `rows` pixels `stride` apart, from `pixel` down. The first-level data cache has 64 sets
// of 64-byte lines, so where the stride is a multiple of 1024 bytes a column's lines share at
// most 4 sets (1 at 4096), a few dozen lines. Stores issued all at once fetch more lines than
// that and take them from each other before they are written: there the column goes in blocks
// of 4 rows a set, each block read first and written once its lines are in (the fence), 2 to 4
// times faster. At other strides the plain loop is as fast or faster.
void WriteColumn(std::uint8_t* pixel, std::size_t stride, std::size_t rows, std::uint8_t colour) {
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
  constexpr std::size_t kSetSpan = 64 * 64;
  constexpr std::size_t kFewSets = 4;
  const std::size_t sets = kSetSpan / std::gcd(stride, kSetSpan);
  if (sets <= kFewSets) {
    const std::size_t block = 4 * sets;
    while (rows > 0) {
      const std::size_t count = std::min(block, rows);
      std::uint8_t seen = 0;
      for (std::size_t k = 0; k < count; ++k) seen |= pixel[k * stride];
      asm volatile("" : : "r"(seen));  // the reads must be made
      _mm_lfence();
      for (std::size_t k = 0; k < count; ++k) pixel[k * stride] = colour;
      pixel += count * stride;
      rows -= count;
    }
    return;
  }
#endif
  for (; rows > 0; --rows, pixel += stride) *pixel = colour;
}

}  // namespace

void Raster::HorizontalSpan(long long x1, long long x2, long long y, std::uint8_t colour) {
  if (y < 0 || y >= height_) return;
  const long long left = std::max(0LL, std::min(x1, x2));
  const long long right = std::min<long long>(width_ - 1, std::max(x1, x2));
  if (left > right) return;
  SetPixels(Row(static_cast<int>(y)) + left, static_cast<std::size_t>(right - left + 1), colour);
}

void Raster::VerticalSpan(long long x, long long y1, long long y2, std::uint8_t colour) {
  if (x < 0 || x >= width_) return;
  const long long top = std::max(0LL, std::min(y1, y2));
  const long long bottom = std::min<long long>(height_ - 1, std::max(y1, y2));
  if (top > bottom) return;
  WriteColumn(Row(static_cast<int>(top)) + x, Stride(), static_cast<std::size_t>(bottom - top + 1),
              colour);
}

void Raster::ColumnGroups(long long firstX, long long lit, long long period, long long groups,
                          long long y1, long long y2, std::uint8_t colour,
                          std::span<std::uint8_t> mask) {
  if (lit <= 0 || groups <= 0 || period <= 0) return;
  const long long top = std::max(0LL, std::min(y1, y2));
  const long long bottom = std::min<long long>(height_ - 1, std::max(y1, y2));
  const long long lastX = firstX + period * (groups - 1) + lit - 1;
  const long long left = std::max(0LL, firstX);
  const long long right = std::min<long long>(width_ - 1, lastX);
  if (top > bottom || left > right || mask.size() < static_cast<std::size_t>(width_)) return;
  const auto count = static_cast<std::size_t>(right - left + 1);
  // From the last group that starts left of the screen, if any.
  const long long firstGroup =
      std::max(0LL, (left - firstX) / period - (lit + period - 1) / period);
  const std::size_t rows = static_cast<std::size_t>(bottom - top + 1);
  const std::size_t stride = Stride();
  std::uint8_t* const start = Row(static_cast<int>(top)) + left;

  // Fewer lit pixels in a row than 16-pixel blocks (lines far apart): each pixel is stored by
  // itself, which leaves the blocks between them alone.
  constexpr std::size_t kMostSparse = 64;
  const std::size_t sparseLimit = std::min(kMostSparse, std::max<std::size_t>(1, count / 16));
  std::array<std::uint32_t, kMostSparse> lits{};
  std::size_t litCount = 0;
  for (long long g = firstGroup; g < groups && litCount <= sparseLimit; ++g) {
    const long long groupStart = firstX + period * g;
    if (groupStart > right) break;
    for (long long x = std::max(groupStart, left);
         x <= std::min(groupStart + lit - 1, right) && litCount <= sparseLimit; ++x) {
      if (litCount < sparseLimit) lits[litCount] = static_cast<std::uint32_t>(x - left);
      ++litCount;
    }
  }
  if (litCount <= sparseLimit) {
    std::uint8_t* row = start;
    for (std::size_t n = rows; n > 0; --n, row += stride) {
      for (std::size_t k = 0; k < litCount; ++k) row[lits[k]] = colour;
    }
    return;
  }

  // The mask of one row, group by group, then blended into every row.
  std::memset(mask.data(), 0, count);
  for (long long g = firstGroup; g < groups; ++g) {
    const long long from = std::max(left, firstX + period * g);
    const long long to = std::min(right, firstX + period * g + lit - 1);
    if (from > right) break;
    if (from <= to) {
      std::memset(mask.data() + (from - left), 0xFF, static_cast<std::size_t>(to - from + 1));
    }
  }
  BlendRows(start, rows, stride, mask.data(), count, colour);
}

// Steps first..last of a line: the major coordinate moves one pixel a step, the minor one
// whenever the remainder passes 2 * major. Pixels whose minor coordinate is off the screen are
// skipped; once it has left the screen in its direction of travel, no later step comes back.
template <bool XMajor>
void Raster::WalkLine(long long first, long long last, long long majorStart, long long minorStart,
                      int majorStep, int minorStep, long long offset, long long remainder,
                      long long minor, long long major, std::uint8_t colour) {
  std::uint8_t* const pixels = pixels_;
  const auto stride = static_cast<long long>(width_);
  const long long minorLimit = XMajor ? height_ : width_;
  const long long twoMinor = 2 * minor;
  const long long twoMajor = 2 * major;
  long long a = majorStart + majorStep * first;
  long long b = minorStart + minorStep * offset;
  for (long long i = first; i <= last; ++i, a += majorStep) {
    if (b >= 0 && b < minorLimit) {
      pixels[static_cast<std::size_t>(XMajor ? b * stride + a : a * stride + b)] = colour;
    } else if ((minorStep > 0) == (b >= minorLimit)) {
      return;
    }
    remainder += twoMinor;
    if (remainder >= twoMajor) {
      remainder -= twoMajor;
      b += minorStep;
    }
  }
}

// Bresenham's line, evaluated in closed form so that only the steps whose major coordinate
// lies on the screen are walked: step i of a line with major length n and minor length m sits
// at minor offset floor((2im + n) / 2n), the usual rounding of the midpoint rule.
void Raster::ThinLine(long long x1, long long y1, long long x2, long long y2, std::uint8_t colour) {
  if (y1 == y2) return HorizontalSpan(x1, x2, y1, colour);
  if (x1 == x2) return VerticalSpan(x1, y1, y2, colour);
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const long long adx = std::llabs(dx);
  const long long ady = std::llabs(dy);
  const bool xMajor = adx >= ady;
  const long long major = xMajor ? adx : ady;
  const long long minor = xMajor ? ady : adx;
  const long long majorStart = xMajor ? x1 : y1;
  const long long minorStart = xMajor ? y1 : x1;
  const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
  const long long majorLimit = xMajor ? width_ : height_;

  // Steps whose major coordinate is on the screen: 0 <= start + step * i < limit.
  long long first = 0;
  long long last = major;
  if (majorStep > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorLimit - 1 - majorStart);
  } else {
    first = std::max(first, majorStart - (majorLimit - 1));
    last = std::min(last, majorStart);
  }
  if (first > last) return;
  // offset(i) = floor((2 i minor + major) / (2 major)), stepped with its remainder.
  long long offset = 0;
  long long remainder = 0;
  constexpr long long kNarrow = 1LL << 28;  // below this, 64 bits hold every product
  if (first < kNarrow && minor < kNarrow && major < kNarrow) {
    const long long start = 2 * first * minor + major;
    offset = start / (2 * major);
    remainder = start % (2 * major);
  } else {
    const Wide start = Wide{2} * first * minor + major;
    offset = static_cast<long long>(start / (Wide{2} * major));
    remainder = static_cast<long long>(start % (Wide{2} * major));
  }
  if (xMajor) {
    WalkLine<true>(first, last, majorStart, minorStart, majorStep, minorStep, offset, remainder,
                   minor, major, colour);
  } else {
    WalkLine<false>(first, last, majorStart, minorStart, majorStep, minorStep, offset, remainder,
                    minor, major, colour);
  }
}

}  // namespace kernel
