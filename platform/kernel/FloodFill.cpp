#include "platform/kernel/FloodFill.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/kernel/Raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kernel {
namespace {

constexpr int kBits = 64;
// Spans up to 16 * kMaxBlocks pixels wide walk with their 16-pixel blocks written out (SSE2).
[[maybe_unused]] constexpr std::size_t kMaxBlocks = 16;

// Bit i set where pixel i of the 64 at `p` has the border colour; `count` pixels are valid.
std::uint64_t BorderMask(const std::uint8_t* p, int count, std::uint8_t border) {
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  if (count == kBits) {
    const __m128i b = _mm_set1_epi8(static_cast<char>(border));
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, b)));
      mask |= static_cast<std::uint64_t>(bits & 0xFFFFu) << (16 * k);
    }
    return mask;
  }
#endif
  for (int i = 0; i < count; ++i) {
    if (p[i] == border) mask |= std::uint64_t{1} << i;
  }
  return mask;
}

// Whether any of the `length` pixels at `p` has the border colour. Short stretches are
// tested inline; long ones by the C library's vectorised search.
bool HasBorder(const std::uint8_t* p, std::size_t length, std::uint8_t border) {
#if defined(__SSE2__)
  if (length >= 16 && length <= 256) {
    const __m128i b = _mm_set1_epi8(static_cast<char>(border));
    // The last 16 pixels, overlapping the loop's last block where length is no multiple of 16.
    __m128i hits =
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + length - 16)), b);
    for (std::size_t i = 0; i + 16 <= length; i += 16) {
      hits = _mm_or_si128(
          hits, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), b));
    }
    return _mm_movemask_epi8(hits) != 0;
  }
#endif
  return std::memchr(p, border, length) != nullptr;
}

// Whether all `length` pixels at `p` have the border colour: the grid line or outline beyond the
// last row of most fills, which holds no run.
bool AllBorder(const std::uint8_t* p, std::size_t length, std::uint8_t border) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (length >= 16) {
    const __m128i b = _mm_set1_epi8(static_cast<char>(border));
    const auto all = [&](std::size_t at) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      return _mm_movemask_epi8(_mm_cmpeq_epi8(v, b)) == 0xFFFF;
    };
    for (; i + 16 <= length; i += 16) {
      if (!all(i)) return false;
    }
    return i == length || all(length - 16);
  }
#endif
  for (; i < length; ++i) {
    if (p[i] != border) return false;
  }
  return true;
}

#if defined(__SSE2__)
// HasBorder and FillPixels for 16 <= length <= 16 * Blocks: the blocks from the start and one
// ending at the last pixel, all of them loaded or stored whatever the test finds.
// The blocks are written out through an index pack, whatever the compiler's unrolling and
// inlining.
template <int Blocks>
[[gnu::always_inline]] inline bool HasBorderInBlocks(const std::uint8_t* p, std::size_t length,
                                                     std::uint8_t border) {
  const __m128i b = _mm_set1_epi8(static_cast<char>(border));
  const auto hit = [&](const std::uint8_t* at) __attribute__((always_inline)) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), b);
  };
  __m128i hits = hit(p + length - 16);
  [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
    ((hits = _mm_or_si128(hits, hit(p + 16 * K))), ...);
  }
  (std::make_index_sequence<Blocks - 1>{});
  return _mm_movemask_epi8(hits) != 0;
}

template <int Blocks>
[[gnu::always_inline]] inline void FillBlocks(std::uint8_t* p, std::size_t length,
                                              std::uint8_t fill) {
  const __m128i f = _mm_set1_epi8(static_cast<char>(fill));
  [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
    (_mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16 * K), f), ...);
  }
  (std::make_index_sequence<Blocks - 1>{});
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p + length - 16), f);
}
#endif

// Sets `length` pixels at `p` to `fill`, short stretches inline.
void FillPixels(std::uint8_t* p, std::size_t length, std::uint8_t fill) {
#if defined(__SSE2__)
  if (length >= 16 && length <= 256) {
    const __m128i f = _mm_set1_epi8(static_cast<char>(fill));
    std::size_t i = 0;
    for (; i + 16 <= length; i += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), f);
    if (i != length) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + length - 16), f);
    return;
  }
#endif
  std::memset(p, fill, length);
}

std::uint64_t BitsFrom(int bit) { return bit >= kBits ? 0 : ~std::uint64_t{0} << bit; }
std::uint64_t BitsUpTo(int bit) {
  return bit >= kBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{2} << bit) - 1;
}

}  // namespace

FloodFiller::FloodFiller() { stack_.reserve(kStackCapacity); }

void FloodFiller::Prepare(int width, int height) {
  // The series' done bits are cleared in the layout they were set in.
  if (touched_) ClearTouchedWords();
  touched_ = false;
  seriesKept_ = false;
  wordsPerRow_ = (width + kBits - 1) / kBits;
  bitmapRows_ = height;
  const auto words = static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height);
  if (words > capacityWords_) {
    visited_.assign(words, 0);
    pending_.assign(words, 0);
    capacityWords_ = words;
  }
}

// Border pixels and done pixels block a run; bits beyond the row's end are blocked too.
std::uint64_t FloodFiller::BlockedWord(int y, int word) const {
  const std::uint64_t done = visited_[WordIndex(y, word)];
  if (done == ~std::uint64_t{0}) return done;
  const int first = word * kBits;
  const int count = std::min(kBits, width_ - first);
  const std::uint64_t beyond = count == kBits ? 0 : BitsFrom(count);
  return done | beyond |
         BorderMask(pixels_ + static_cast<std::size_t>(y) * width_ + first, count, border_);
}

inline bool FloodFiller::Blocked(int x, int y) const {
  if (pixels_[static_cast<std::size_t>(y) * width_ + x] == border_) return true;
  const std::uint64_t done = visited_[WordIndex(y, x / kBits)];
  return ((done >> (x % kBits)) & 1) != 0;
}

// The first x in [x, limit] whose blocked state is `blocked`, or limit + 1.
int FloodFiller::NextWithState(int y, int x, int limit, bool blocked) const {
  for (int word = x / kBits; word * kBits <= limit; ++word) {
    std::uint64_t bits = BlockedWord(y, word);
    if (!blocked) bits = ~bits;
    if (word == x / kBits) bits &= BitsFrom(x % kBits);
    if (bits != 0) return std::min(limit + 1, word * kBits + std::countr_zero(bits));
  }
  return limit + 1;
}

// The leftmost x of the unblocked stretch that ends at x (x itself unblocked).
int FloodFiller::ExtendLeft(int y, int x) const {
  for (int word = x / kBits; word >= 0; --word) {
    std::uint64_t bits = BlockedWord(y, word);
    if (word == x / kBits) bits &= BitsUpTo(x % kBits);
    if (bits != 0) return word * kBits + (kBits - std::countl_zero(bits));
  }
  return 0;
}

inline void FloodFiller::SetVisitedBits(int y, int left, int right) {
  const int firstWord = left / kBits;
  const int lastWord = right / kBits;
  if (firstWord == lastWord) {
    visited_[WordIndex(y, firstWord)] |= BitsFrom(left % kBits) & BitsUpTo(right % kBits);
  } else {
    visited_[WordIndex(y, firstWord)] |= BitsFrom(left % kBits);
    for (int word = firstWord + 1; word < lastWord; ++word) {
      visited_[WordIndex(y, word)] = ~std::uint64_t{0};
    }
    visited_[WordIndex(y, lastWord)] |= BitsUpTo(right % kBits);
  }
}

// Rows y1..y2 (either order) were filled from left to right: widen the box of bitmap words
// that ClearTouchedWords clears afterwards.
void FloodFiller::WidenTouchedBox(int y1, int y2, int left, int right) {
  minY_ = std::min({minY_, y1, y2});
  maxY_ = std::max({maxY_, y1, y2});
  minWord_ = std::min(minWord_, left / kBits);
  maxWord_ = std::max(maxWord_, right / kBits);
}

void FloodFiller::Push(const Run& run) {
  if (stack_.size() < kStackCapacity) {
    stack_.push_back(run);
    return;
  }
  pending_[WordIndex(run.y, run.left / kBits)] |= std::uint64_t{1} << (run.left % kBits);
  overflowed_ = true;
  anyPending_ = true;
}

// Pushes every run of fillable pixels of row y within left..right, reading each word once; the
// row `from` (-1 above, +1 below, 0 none) is done over left..right.
void FloodFiller::PushRunsOfRow(int y, int left, int right, int from) {
  if (y < 0 || y >= height_) return;
  const std::uint8_t* pixels = pixels_ + static_cast<std::size_t>(y) * width_;
  if (AllBorder(pixels + left, static_cast<std::size_t>(right - left + 1), border_)) return;
  // Word `word` of the row is done[word * bitmapRows_].
  const std::uint64_t* done = visited_.data() + y;
  const auto rows = static_cast<std::size_t>(bitmapRows_);
  bool noneDone = true;
  for (int word = left / kBits; word <= right / kBits; ++word) noneDone &= done[word * rows] == 0;
  // Common case: nothing of the row done yet and no border pixel in range: one run.
  if (noneDone &&
      std::memchr(pixels + left, border_, static_cast<std::size_t>(right - left + 1)) == nullptr) {
    Push({y, left, right, true, true, from});
    return;
  }
  int runStart = -1;
  for (int word = left / kBits; word <= right / kBits; ++word) {
    const int first = word * kBits;
    std::uint64_t range = ~std::uint64_t{0};
    if (first < left) range &= BitsFrom(left - first);
    if (first + kBits - 1 > right) range &= BitsUpTo(right - first);
    // Where everything in range is done already there is no need to look at the pixels.
    const std::uint64_t blocked =
        (~done[word * rows] & range) == 0 ? ~std::uint64_t{0} : BlockedWord(y, word);
    std::uint64_t open = ~blocked & range;
    std::uint64_t closed = blocked & range;
    int bit = runStart >= 0 ? 0 : -1;
    for (;;) {
      if (runStart < 0) {
        open &= bit < 0 ? ~std::uint64_t{0} : BitsFrom(bit);
        if (open == 0) break;
        bit = std::countr_zero(open);
        runStart = first + bit;
      } else {
        closed &= BitsFrom(bit);
        if (closed == 0) break;
        bit = std::countr_zero(closed);
        const int runEnd = first + bit - 1;
        Push({y, runStart, runEnd, runStart == left, false, from});
        runStart = -1;
      }
    }
  }
  if (runStart >= 0) Push({y, runStart, right, runStart == left, true, from});
}

// What the straight walk of WalkRows needs, copied into locals by WalkStraight: the byte stores
// may alias anything that lives in memory.
struct StraightWalk {
  std::uint8_t* pixels;  // the span's first pixel in the row the walk starts from
  std::uint64_t* leftDone;
  std::uint64_t* rightDone;
  std::uint64_t* outerLeftDone;
  std::uint64_t* outerRightDone;
  std::uint64_t leftBit;
  std::uint64_t leftMask;
  std::uint64_t rightMask;
  std::uint64_t outerLeftBit;
  std::uint64_t outerRightBit;
  std::ptrdiff_t stride;
  std::ptrdiff_t step;
  std::size_t length;
  int rows;  // rows between the start row and the screen edge
  bool leftEdge;
  bool rightEdge;
  std::uint8_t border;
  std::uint8_t fill;
};

// Fills the `length` pixels at `p` unless one of them has the border colour (false then),
// with the loads and stores of `Blocks` 16-pixel blocks written out (Blocks 0: any length).
template <int Blocks>
[[gnu::always_inline]] inline bool FillRowWithoutBorder(std::uint8_t* p, std::size_t length,
                                                        std::uint8_t border, std::uint8_t fill) {
  if constexpr (Blocks == 0) {
    if (HasBorder(p, length, border)) return false;
    FillPixels(p, length, fill);
  } else {
    if (HasBorderInBlocks<Blocks>(p, length, border)) return false;
    FillBlocks<Blocks>(p, length, fill);
  }
  return true;
}

// Fills the rows after the start row for as long as each is free inside the span and blocked
// just outside it, with the border test and the fill of `Blocks` 16-pixel blocks written out
// (Blocks 0: any length); returns how many rows it filled. A done pixel in a border-free
// stretch means the whole stretch is done (spans are filled to their full width), so testing
// the first pixel stands for all of it. The end words of the span are marked row by row; the
// words between them, which the walk never reads, are left to the caller.
template <int Blocks>
int WalkStraight(const StraightWalk& walk) {
  // What every row needs is kept in locals; the done words just outside the span are only
  // looked at where the pixel there is not of the border colour, so they are read from `walk`
  // then, to leave the registers to the loop.
  std::uint8_t* pixels = walk.pixels;
  std::uint64_t* const leftDone = walk.leftDone;
  std::uint64_t* const rightDone = walk.rightDone;
  const std::uint64_t leftBit = walk.leftBit;
  const std::uint64_t leftMask = walk.leftMask;
  const std::uint64_t rightMask = walk.rightMask;
  const std::ptrdiff_t stride = walk.stride;
  const std::ptrdiff_t step = walk.step;
  const std::size_t length = walk.length;
  const bool leftEdge = walk.leftEdge;
  const bool rightEdge = walk.rightEdge;
  const std::uint8_t border = walk.border;
  const std::uint8_t fill = walk.fill;
  std::ptrdiff_t word = 0;  // the row's word in each of the span's done columns
  int n = 0;
  for (; n < walk.rows; ++n) {
    pixels += stride;
    word += step;
    if ((leftDone[word] & leftBit) != 0) break;
    if (!leftEdge && pixels[-1] != border && (walk.outerLeftDone[word] & walk.outerLeftBit) == 0) {
      break;
    }
    if (!rightEdge && pixels[length] != border &&
        (walk.outerRightDone[word] & walk.outerRightBit) == 0) {
      break;
    }
    if (!FillRowWithoutBorder<Blocks>(pixels, length, border, fill)) break;
    leftDone[word] |= leftMask;
    rightDone[word] |= rightMask;
  }
  return n;
}

// walk.template operator()<Blocks>() with Blocks the number of 16-pixel blocks of `length`, or 0
// where there is no written-out loop for it.
template <typename Walk>
int WithBlocks(std::size_t length, const Walk& walk) {
#if defined(__SSE2__)
  const std::size_t blocks = length < 16 || length > 16 * kMaxBlocks ? 0 : (length + 15) / 16;
  return [&]<std::size_t... B>(std::index_sequence<B...>) {
    int n = 0;
    if (!((blocks == B + 1 ? (n = walk.template operator()<static_cast<int>(B) + 1>(), true)
                           : false) ||
          ...)) {
      n = walk.template operator()<0>();
    }
    return n;
  }
  (std::make_index_sequence<kMaxBlocks>{});
#else
  (void)length;
  return walk.template operator()<0>();
#endif
}

// What WalkBand needs, in locals as for WalkStraight.
struct BandWalk {
  std::uint8_t* pixels;  // the span's first pixel in the row the walk starts from
  std::ptrdiff_t stride;
  std::size_t length;
  int rows;  // rows between the start row and the screen edge
  bool leftEdge;
  bool rightEdge;
  std::uint8_t border;
  std::uint8_t fill;
};

// WalkStraight without the done bitmap, for the seed's span before anything is marked done:
// fills the rows after the start row for as long as each is free inside the span and of the
// border colour (or the screen edge) just outside it; returns how many rows it filled. With
// DrawSides the pixels just outside the span are a rectangle's sides, set to the border colour
// in the same pass.
template <int Blocks, bool DrawSides = false>
int WalkBand(const BandWalk& walk) {
  std::uint8_t* pixels = walk.pixels;
  const std::ptrdiff_t stride = walk.stride;
  const std::size_t length = walk.length;
  const bool leftEdge = walk.leftEdge;
  const bool rightEdge = walk.rightEdge;
  const std::uint8_t border = walk.border;
  const std::uint8_t fill = walk.fill;
  int n = 0;
  for (; n < walk.rows; ++n) {
    pixels += stride;
    if constexpr (DrawSides) {
      pixels[-1] = border;
      pixels[length] = border;
    } else {
      if (!leftEdge && pixels[-1] != border) break;
      if (!rightEdge && pixels[length] != border) break;
    }
    if (!FillRowWithoutBorder<Blocks>(pixels, length, border, fill)) break;
  }
  return n;
}

// Sets `length` pixels from `pixels` in each of `rows` rows, `stride` apart, to `fill`, with the
// stores of `Blocks` 16-pixel blocks written out (Blocks 0: any length); returns `rows`.
template <int Blocks>
int FillRows(std::uint8_t* pixels, std::ptrdiff_t stride, int rows, std::size_t length,
             std::uint8_t fill) {
  // Stores alone do not start the hardware's prefetch: the cache lines of the row 8 rows on
  // are asked for ahead, which makes bars and narrow fields about a sixth faster.
  constexpr int kAhead = 8;
  constexpr std::size_t kLine = 64;
  for (int n = 0; n < rows; ++n, pixels += stride) {
    if (n + kAhead < rows) {
      const std::uint8_t* ahead = pixels + kAhead * stride;
      for (std::size_t at = 0; at < length; at += kLine) __builtin_prefetch(ahead + at, 1);
      __builtin_prefetch(ahead + length - 1, 1);
    }
    if constexpr (Blocks == 0) {
      FillPixels(pixels, length, fill);
    } else {
      FillBlocks<Blocks>(pixels, length, fill);
    }
  }
  return rows;
}

// Fills the rows next to a filled span straight on in `direction` for as long as each is exactly
// the same span (free inside, blocked at both ends) — the usual case inside a rectangle — and
// hands the first row that differs to PushRunsOfRow. The row behind each walked row is the
// span just filled, so it holds nothing more.
void FloodFiller::WalkRows(int y, int left, int right, int direction, std::uint8_t fill) {
  const auto length = static_cast<std::size_t>(right - left + 1);
  const int leftWord = left / kBits;
  const int rightWord = right / kBits;
  const auto rows = static_cast<std::ptrdiff_t>(bitmapRows_);
  // Word `word` of row y is done[word * rows]; the next row's word follows it.
  std::uint64_t* done = visited_.data() + y;
  // The pixels just outside the span, which must be blocked; at the screen edge there is none
  // (its word pointer then stands in with no bit to test).
  const bool leftEdge = left == 0;
  const bool rightEdge = right + 1 == width_;
  const bool oneWord = leftWord == rightWord;
  StraightWalk walk{
      .pixels = pixels_ + static_cast<std::ptrdiff_t>(y) * width_ + left,
      .leftDone = done + leftWord * rows,
      .rightDone = done + rightWord * rows,
      .outerLeftDone = done + (leftEdge ? leftWord : (left - 1) / kBits) * rows,
      .outerRightDone = done + (rightEdge ? rightWord : (right + 1) / kBits) * rows,
      .leftBit = std::uint64_t{1} << (left % kBits),
      .leftMask = BitsFrom(left % kBits) & (oneWord ? BitsUpTo(right % kBits) : ~std::uint64_t{0}),
      .rightMask = oneWord ? 0 : BitsUpTo(right % kBits),
      .outerLeftBit = leftEdge ? 0 : std::uint64_t{1} << ((left - 1) % kBits),
      .outerRightBit = rightEdge ? 0 : std::uint64_t{1} << ((right + 1) % kBits),
      .stride = static_cast<std::ptrdiff_t>(direction) * width_,
      .step = direction,
      .length = length,
      .rows = direction > 0 ? height_ - 1 - y : y,
      .leftEdge = leftEdge,
      .rightEdge = rightEdge,
      .border = border_,
      .fill = fill,
  };
  const int walked = WithBlocks(length, [&]<int Blocks>() { return WalkStraight<Blocks>(walk); });
  const int row = y + direction * (walked + 1);
  if (row != y + direction) {
    const int first = std::min(y + direction, row - direction);
    const int last = std::max(y + direction, row - direction);
    for (int word = leftWord + 1; word < rightWord; ++word) {
      std::uint64_t* column = visited_.data() + WordIndex(first, word);
      std::fill(column, column + (last - first + 1), ~std::uint64_t{0});
    }
    WidenTouchedBox(first, last, left, right);
  }
  PushRunsOfRow(row, left, right, -direction);
}

// Moves marked runs from the pending bitmap onto the stack; false when none were left.
bool FloodFiller::SweepPending() {
  bool found = false;
  overflowed_ = false;
  for (int y = minY_; y <= maxY_; ++y) {
    for (int word = minWord_; word <= maxWord_; ++word) {
      std::uint64_t& bits = pending_[WordIndex(y, word)];
      while (bits != 0) {
        if (stack_.size() == kStackCapacity) {
          overflowed_ = true;
          return true;
        }
        const int bit = std::countr_zero(bits);
        bits &= bits - 1;
        const int x = word * kBits + bit;
        stack_.push_back({y, x, x, true, true, 0});
        found = true;
      }
    }
  }
  return found;
}

// The box's words of one column are consecutive in the bitmap: one stretch per word column,
// and one for the whole box where it spans every row.
void FloodFiller::ClearTouchedWords() {
  const auto rows = static_cast<std::size_t>(maxY_ - minY_ + 1);
  const auto columns = static_cast<std::size_t>(maxWord_ - minWord_ + 1);
  const bool allRows = rows == static_cast<std::size_t>(bitmapRows_);
  for (std::vector<std::uint64_t>* bitmap : {&visited_, &pending_}) {
    if (bitmap == &pending_ && !anyPending_) break;
    std::uint64_t* words = bitmap->data() + WordIndex(minY_, minWord_);
    if (allRows) {
      std::memset(words, 0, rows * columns * sizeof(std::uint64_t));
      continue;
    }
    for (std::size_t column = 0; column < columns; ++column, words += bitmapRows_) {
      std::memset(words, 0, rows * sizeof(std::uint64_t));
    }
  }
}

bool FloodFiller::ContinuesSeries(const host::FrameBuffer& frame, std::uint8_t border,
                                  std::uint8_t fill) const {
  return seriesKept_ && frame.pixels.data() == lastPixels_ && frame.width == width_ &&
         frame.height == height_ && border == lastBorder_ && fill == lastFill_;
}

// The seed's span and the rows straight above and below it that are the same span, filled
// without the bitmaps: most fills are the inside of a rectangle, which this fills whole. It is
// the general fill's first run and walks, so when the band is not closed the general fill goes
// on from the rows beyond it.
FloodFiller::Band FloodFiller::FillBand(host::FrameBuffer& frame, int x, int y, std::uint8_t border,
                                        std::uint8_t fill) {
  const int width = frame.width;
  std::uint8_t* row = frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
  const void* before = memrchr(row, border, static_cast<std::size_t>(x));
  const void* after = std::memchr(row + x + 1, border, static_cast<std::size_t>(width - 1 - x));
  Band band{y, y, 0, width - 1, false};
  if (before != nullptr)
    band.left = static_cast<int>(static_cast<const std::uint8_t*>(before) - row) + 1;
  if (after != nullptr)
    band.right = static_cast<int>(static_cast<const std::uint8_t*>(after) - row) - 1;
  const auto length = static_cast<std::size_t>(band.right - band.left + 1);
  FillPixels(row + band.left, length, fill);
  BandWalk walk{
      .pixels = row + band.left,
      .stride = width,
      .length = length,
      .rows = frame.height - 1 - y,
      .leftEdge = band.left == 0,
      .rightEdge = band.right == width - 1,
      .border = border,
      .fill = fill,
  };
  // A row beyond the band closes it where all its pixels over the span have the border colour.
  const auto closedBeyond = [&](int rowBeyond) {
    return rowBeyond < 0 || rowBeyond >= frame.height ||
           AllBorder(
               frame.pixels.data() + static_cast<std::ptrdiff_t>(rowBeyond) * width + band.left,
               length, border);
  };
  // Down first: a rectangle's columns are drawn upwards, so its top rows are the freshest in the
  // cache.
  band.bottom = y + WithBlocks(length, [&]<int Blocks>() { return WalkBand<Blocks>(walk); });
  if (!closedBeyond(band.bottom + 1)) return band;
  walk.stride = -width;
  walk.rows = y;
  band.top = y - WithBlocks(length, [&]<int Blocks>() { return WalkBand<Blocks>(walk); });
  band.closed = closedBeyond(band.top - 1);
  return band;
}

// Marks the band done, as the general fill's walks would have, so that the fill going on beyond
// it does not take it again.
void FloodFiller::MarkDone(const Band& band) {
  const int leftWord = band.left / kBits;
  const int rightWord = band.right / kBits;
  const auto rows = static_cast<std::size_t>(band.bottom - band.top + 1);
  for (int word = leftWord; word <= rightWord; ++word) {
    std::uint64_t mask = ~std::uint64_t{0};
    if (word == leftWord) mask &= BitsFrom(band.left % kBits);
    if (word == rightWord) mask &= BitsUpTo(band.right % kBits);
    std::uint64_t* column = visited_.data() + WordIndex(band.top, word);
    if (mask == ~std::uint64_t{0}) {
      std::fill(column, column + rows, mask);
    } else {
      for (std::size_t n = 0; n < rows; ++n) column[n] |= mask;
    }
  }
  WidenTouchedBox(band.top, band.bottom, band.left, band.right);
}

void FloodFiller::Fill(host::FrameBuffer& frame, int x, int y, std::uint8_t border,
                       std::uint8_t fill) {
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return;
  if (frame.At(x, y) == border) return;
  const bool series = ContinuesSeries(frame, border, fill);
  // The areas filled so far hold the fill colour and are bounded by the border colour, so a
  // seed inside one changes nothing, and a seed outside them fills an area that touches none of
  // them: their done bits stay.
  if (series && Blocked(x, y)) return;
  // Fills of other colours may change what bounds the series' areas.
  if (!series) seriesKept_ = false;
  const Band band = FillBand(frame, x, y, border, fill);
  if (!band.closed) FillBeyond(frame, band, border, fill, series);
}

void FloodFiller::FillRectangle(host::FrameBuffer& frame, int left, int top, int right, int bottom,
                                int x, int y, std::uint8_t border, std::uint8_t fill,
                                bool insideFree) {
  seriesKept_ = false;
  const int width = frame.width;
  std::uint8_t* row = frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
  const auto length = static_cast<std::size_t>(right - left - 1);
  Raster raster(frame);
  // The outline's top or bottom side; the sides between are written with the rows.
  const auto drawSpan = [&](int spanRow) { raster.HorizontalSpan(left, right, spanRow, border); };
  const auto drawOutline = [&] { raster.Outline(left, top, right, bottom, border); };
  if (insideFree) {
    // Nothing to look at: every row from the top, the outline's rows in the colour of
    // the inside as one stretch.
    const int first = top;
    const std::ptrdiff_t stride = width;
    std::uint8_t* start = frame.pixels.data() + static_cast<std::ptrdiff_t>(first) * width + left;
    if (fill == border && left == 0 && right == width - 1) {
      // Whole rows: one stretch.
      std::memset(frame.pixels.data() + static_cast<std::ptrdiff_t>(top) * width, fill,
                  static_cast<std::size_t>(bottom - top + 1) * static_cast<std::size_t>(width));
      return;
    }
    if (fill == border) {
      WithBlocks(length + 2, [&]<int Blocks>() {
        return FillRows<Blocks>(start, stride, bottom - top + 1, length + 2, fill);
      });
      return;
    }
    drawSpan(first);
    std::uint8_t* side = start;
    for (int n = bottom - top - 1; n > 0; --n) {
      side += stride;
      side[0] = border;
      FillPixels(side + 1, length, fill);
      side[right - left] = border;
    }
    return drawSpan(bottom);
  }
  if (HasBorder(row + left + 1, length, border)) {
    // Not even the seed's row is free inside: the outline, then the fill as usual.
    drawOutline();
    return Fill(frame, x, y, border, fill);
  }
  // The seed's row, then the rows below it and the bottom side, then the rows above it and the
  // top side, as long as each row is free inside.
  row[left] = border;
  row[right] = border;
  FillPixels(row + left + 1, length, fill);
  Band band{y, y, left + 1, right - 1, false};
  BandWalk walk{
      .pixels = row + left + 1,
      .stride = width,
      .length = length,
      .rows = bottom - 1 - y,
      .leftEdge = false,
      .rightEdge = false,
      .border = border,
      .fill = fill,
  };
  band.bottom = y + WithBlocks(length, [&]<int Blocks>() { return WalkBand<Blocks, true>(walk); });
  if (band.bottom == bottom - 1) {
    drawSpan(bottom);
    walk.stride = -width;
    walk.rows = y - top - 1;
    band.top = y - WithBlocks(length, [&]<int Blocks>() { return WalkBand<Blocks, true>(walk); });
    if (band.top == top + 1) return drawSpan(top);
  }
  // A row inside holds the border colour: the whole outline, then the fill goes on from the
  // rows filled, whose sides are the outline.
  drawOutline();
  FillBeyond(frame, band, border, fill, false);
}

void FloodFiller::FillBox(host::FrameBuffer& frame, const PixelBox& box, std::uint8_t fill) {
  seriesKept_ = false;
  const auto length = static_cast<std::size_t>(box.right - box.left + 1);
  std::uint8_t* const first =
      frame.pixels.data() + static_cast<std::ptrdiff_t>(box.top) * frame.width + box.left;
  WithBlocks(length, [&]<int Blocks>() {
    return FillRows<Blocks>(first, frame.width, box.bottom - box.top + 1, length, fill);
  });
}

// Goes on from a band of the area already filled, beside which lies the border colour or the
// screen's edge: the rest of the area is reached through the rows above and below it.
void FloodFiller::FillBeyond(host::FrameBuffer& frame, const Band& band, std::uint8_t border,
                             std::uint8_t fill, bool series) {
  if (!series) {
    Prepare(frame.width, frame.height);
    pixels_ = frame.pixels.data();
    width_ = frame.width;
    height_ = frame.height;
    border_ = border;
    minY_ = maxY_ = band.top;
    minWord_ = maxWord_ = band.left / kBits;
    anyPending_ = false;
  }
  MarkDone(band);
  stack_.clear();
  overflowed_ = false;
  PushRunsOfRow(band.top - 1, band.left, band.right, +1);
  PushRunsOfRow(band.bottom + 1, band.left, band.right, -1);

  do {
    while (!stack_.empty()) {
      const Run run = stack_.back();
      stack_.pop_back();
      if (Blocked(run.left, run.y)) continue;  // filled meanwhile by a run that reached it
      // An open end continues only if the next pixel is free; most runs stop at once.
      const bool growLeft = run.openLeft && run.left > 0 && !Blocked(run.left - 1, run.y);
      const bool growRight =
          run.openRight && run.right + 1 < width_ && !Blocked(run.right + 1, run.y);
      const int left = growLeft ? ExtendLeft(run.y, run.left - 1) : run.left;
      const int right =
          growRight ? NextWithState(run.y, run.right + 1, width_ - 1, true) - 1 : run.right;
      FillPixels(frame.pixels.data() + static_cast<std::size_t>(run.y) * width_ + left,
                 static_cast<std::size_t>(right - left + 1), fill);
      SetVisitedBits(run.y, left, right);
      WidenTouchedBox(run.y, run.y, left, right);
      // Towards the row it was found from there is nothing more, unless it grew.
      const bool grew = growLeft || growRight;
      if (grew || run.from != -1) WalkRows(run.y, left, right, -1, fill);
      if (grew || run.from != +1) WalkRows(run.y, left, right, +1, fill);
    }
  } while (overflowed_ && SweepPending());
  touched_ = true;
  seriesKept_ = true;
  lastPixels_ = frame.pixels.data();
  lastBorder_ = border;
  lastFill_ = fill;
}

}  // namespace kernel
