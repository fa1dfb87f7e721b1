#include "platform/kernel/TextDrawing.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/fonts/FontImages.h"
#include "platform/kernel/GlyphRunCache.h"
#include "platform/kernel/TextCaches.h"
#include "platform/kernel/TextProbe.h"

namespace kernel {
namespace {

constexpr int kCellSize = 8;  // font 0
// Longer texts are cut; the programs pass at most 255 characters. The bound keeps every
// product of the scaling below well inside 64 bits.
constexpr std::size_t kMaxTextLength = 4096;
constexpr int kMaxUserFactor = 4096;

constexpr SizeFactor kSizeTable[] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                     {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// a / b rounded, halves up; b > 0.
long long RoundDiv(long long a, long long b) { return FloorDiv(2 * a + b, 2 * b); }

// A user factor with both terms in 1..kMaxUserFactor and about the same value.
SizeFactor BoundedFactor(int multiplier, int divisor) {
  long long m = std::max(multiplier, 1);
  long long d = std::max(divisor, 1);
  while (m > kMaxUserFactor || d > kMaxUserFactor) {
    m = std::max(1LL, (m + 1) / 2);
    d = std::max(1LL, (d + 1) / 2);
  }
  return {static_cast<int>(m), static_cast<int>(d)};
}

SizeFactor AcrossFactor(const TextStyle& style) {
  return style.size == 0 ? BoundedFactor(style.multX, style.divX) : StrokeSizeFactor(style.size);
}
SizeFactor DownFactor(const TextStyle& style) {
  return style.size == 0 ? BoundedFactor(style.multY, style.divY) : StrokeSizeFactor(style.size);
}

int BitmapScale(const TextStyle& style) {
  return style.size >= 1 && style.size <= 10 ? style.size : 1;
}

int ClampedPixels(long long pixels) {
  return static_cast<int>(std::clamp<long long>(pixels, 0, std::numeric_limits<int>::max()));
}

std::string_view CutText(std::string_view text) {
  return text.substr(0, std::min(text.size(), kMaxTextLength));
}

// Pixels of a stroked font at the style's size: font units to pixels along and across the
// reading direction, and the distance from the top line to the baseline.
struct StrokeScale {
  long long alongNum, alongDen;  // x units
  long long upNum, upDen;        // y units above the baseline
  long long downNum, downDen;    // y units below it
  long long ascent;              // top line to baseline, pixels
  long long descent;             // baseline to descender line, pixels

  StrokeScale(const TextStyle& style, const StrokeFont& font) {
    const SizeFactor across = AcrossFactor(style);
    const SizeFactor down = DownFactor(style);
    const long long cap = font.DesignCapHeight();
    const long long descender = font.DesignDescender();
    alongNum = cap * across.numerator * font.WidthNumerator();
    alongDen =
        static_cast<long long>(font.CapUnits()) * across.denominator * font.WidthDenominator();
    upNum = cap * down.numerator;
    upDen = static_cast<long long>(font.CapUnits()) * down.denominator;
    downNum = descender * down.numerator;
    downDen = static_cast<long long>(font.DescenderUnits()) * down.denominator;
    ascent = RoundDiv((cap + descender) * down.numerator, down.denominator);
    descent = RoundDiv(descender * down.numerator, down.denominator);
  }

  long long Along(long long units) const { return RoundDiv(units * alongNum, alongDen); }
  // Rows from the top line down to a point `units` above the baseline.
  long long Down(long long units) const {
    return ascent -
           (units >= 0 ? RoundDiv(units * upNum, upDen) : RoundDiv(units * downNum, downDen));
  }
};

long long AdvanceUnits(const StrokeFont& font, std::string_view text) {
  long long units = 0;
  for (char c : text) units += font.Advance(static_cast<std::uint8_t>(c));
  return units;
}

// Places points of the unturned text (a, along the reading direction from its start; b, down
// from its top line) on the screen. Turned, point a goes to row y + width - a, so the text's
// pixels 0 to width along its line land on rows y + width up to y.
struct Placement {
  long long x;
  long long y;
  bool turned;
  long long width;  // of the whole text, for turned text

  long long ScreenX(long long a, long long b) const { return turned ? x + b : x + a; }
  long long ScreenY(long long a, long long b) const { return turned ? y + width - a : y + b; }

  // Fills the pixels a in [a1, a2) and b in [b1, b2) of the unturned text.
  void Fill(Raster& raster, long long a1, long long a2, long long b1, long long b2,
            std::uint8_t colour) const {
    if (a1 > a2) std::swap(a1, a2);
    if (b1 > b2) std::swap(b1, b2);
    long long left = x + a1, right = x + a2, top = y + b1, bottom = y + b2;
    if (turned) {
      left = x + b1;
      right = x + b2;
      top = y + width - a2 + 1;
      bottom = y + width - a1 + 1;
    }
    if (right <= left) return;
    top = std::max(top, 0LL);
    bottom = std::min<long long>(bottom, raster.Height());
    // Held to the screen (plus the edge pixel) so that they fit the raster's long where it
    // has 32 bits; the span clips the rest.
    left = std::max(left, -1LL);
    right = std::min<long long>(right, raster.Width() + 1LL);
    if (right <= left) return;
    for (long long row = top; row < bottom; ++row)
      raster.HorizontalSpan(static_cast<long>(left), static_cast<long>(right - 1),
                            static_cast<long>(row), colour);
  }
};

// The pixels a glyph touches, in screen coordinates.
struct GlyphBox {
  long long left = std::numeric_limits<long long>::max();
  long long top = std::numeric_limits<long long>::max();
  long long right = std::numeric_limits<long long>::min();
  long long bottom = std::numeric_limits<long long>::min();
  void Include(long long x, long long y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// Draws one glyph whose origin lies `origin` pixels along the line; returns its box.
GlyphBox DrawGlyph(Raster& raster, const Placement& place, const StrokeScale& scale,
                   const StrokeFont& font, std::uint8_t code, long long origin,
                   std::uint8_t colour) {
  GlyphBox box;
  long long lastA = 0;
  long long lastB = 0;
  for (const StrokeFont::Point& p : font.Glyph(code)) {
    const long long a = origin + scale.Along(p.x);
    const long long b = scale.Down(p.y);
    if (p.pen == StrokeFont::Pen::Draw) {
      raster.ThinLine(static_cast<long>(place.ScreenX(lastA, lastB)),
                      static_cast<long>(place.ScreenY(lastA, lastB)),
                      static_cast<long>(place.ScreenX(a, b)),
                      static_cast<long>(place.ScreenY(a, b)), colour);
    } else if (p.pen == StrokeFont::Pen::Box) {
      place.Fill(raster, lastA, a, lastB, b, colour);
    }
    box.Include(place.ScreenX(a, b), place.ScreenY(a, b));
    lastA = a;
    lastB = b;
  }
  return box;
}

// Draws the glyph again into the probe's canvas and reports it.
[[gnu::noinline]] void Report(TextProbe& probe, const Placement& place, const StrokeScale& scale,
                              const TextStyle& style, const StrokeFont& font, std::uint8_t code,
                              long long origin) {
  Raster canvas(probe.Canvas());
  Placement moved = place;
  moved.x += TextProbe::kMargin;
  moved.y += TextProbe::kMargin;
  const GlyphBox box = DrawGlyph(canvas, moved, scale, font, code, origin, 1);
  if (box.left > box.right) return;  // no ink
  probe.Glyph({code, font.Number(), style, static_cast<long>(box.left - TextProbe::kMargin - 1),
               static_cast<long>(box.top - TextProbe::kMargin - 1),
               static_cast<long>(box.right - TextProbe::kMargin + 1),
               static_cast<long>(box.bottom - TextProbe::kMargin + 1)});
}

// Draws the glyph into the cache's scratch frame at origin 0 with its anchor (the screen point
// of origin 0, baseline units 0) moved into the frame, and keeps its pixels relative to the
// anchor; returns how it is kept, TooLarge when it is too large to keep.
GlyphRunCache::State KeepGlyph(GlyphRunCache& cache, std::size_t slot, const StrokeScale& scale,
                               const StrokeFont& font, bool turned, std::uint8_t code) {
  const Placement atZero{0, 0, turned, 0};
  GlyphBox box;
  for (const StrokeFont::Point& p : font.Glyph(code)) {
    const long long a = scale.Along(p.x);
    const long long b = scale.Down(p.y);
    box.Include(atZero.ScreenX(a, b), atZero.ScreenY(a, b));
  }
  if (box.left > box.right) box = {0, 0, 0, 0};  // no points: no pixels
  if (box.right - box.left >= GlyphRunCache::kMaxExtent ||
      box.bottom - box.top >= GlyphRunCache::kMaxExtent) {
    cache.MarkTooLarge(slot, code);
    return GlyphRunCache::State::TooLarge;
  }
  host::FrameBuffer& scratch = cache.Scratch(static_cast<int>(box.right - box.left + 1),
                                             static_cast<int>(box.bottom - box.top + 1));
  Raster canvas(scratch);
  const Placement inScratch{-box.left, -box.top, turned, 0};
  DrawGlyph(canvas, inScratch, scale, font, code, 0, 1);
  return cache.Keep(slot, code, static_cast<int>(box.left), static_cast<int>(box.top));
}

// Writes the ink where the mask is 0xFF and leaves the other bytes as they are, a word at a
// time: `rows` rows of `stride` mask bytes (a multiple of 8) into rows `pitch` bytes apart.
// The common widths of one and two words have loops of their own.
inline void BlendBits(std::uint8_t* pixel, std::uint64_t bits, std::uint64_t ink) {
  std::uint64_t pixels;
  std::memcpy(&pixels, pixel, 8);
  pixels = (pixels & ~bits) | (ink & bits);
  std::memcpy(pixel, &pixels, 8);
}

// The same for 16 bytes, in one step where the compiler has vectors of two words (lowered to
// two words where the target has no vector unit).
inline void BlendPair(std::uint8_t* pixel, const std::uint64_t (&bits)[2], std::uint64_t ink) {
#if defined(__GNUC__)
  using Pair [[gnu::vector_size(16)]] = std::uint64_t;
  Pair pixels;
  Pair mask;
  std::memcpy(&pixels, pixel, 16);
  std::memcpy(&mask, bits, 16);
  const Pair inks = {ink, ink};
  pixels = (pixels & ~mask) | (inks & mask);
  std::memcpy(pixel, &pixels, 16);
#else
  BlendBits(pixel, bits[0], ink);
  BlendBits(pixel + 8, bits[1], ink);
#endif
}

inline void BlendWord(std::uint8_t* pixel, const std::uint8_t* mask, std::uint64_t ink) {
  std::uint64_t bits;
  std::memcpy(&bits, mask, 8);
  BlendBits(pixel, bits, ink);
}

void BlendMask(std::uint8_t* row, std::ptrdiff_t pitch, const std::uint8_t* mask, int stride,
               int rows, std::uint64_t ink) {
  if (stride == 8) {
    for (int r = 0; r < rows; ++r, row += pitch, mask += 8) BlendWord(row, mask, ink);
  } else if (stride == 16) {
    for (int r = 0; r < rows; ++r, row += pitch, mask += 16) {
      BlendWord(row, mask, ink);
      BlendWord(row + 8, mask + 8, ink);
    }
  } else {
    for (int r = 0; r < rows; ++r, row += pitch, mask += stride) {
      for (int i = 0; i < stride; i += 8) BlendWord(row + i, mask + i, ink);
    }
  }
}

// Writes the words of a kept text started at (x, y) where its box lies wholly on the screen;
// false where it does not, and nothing is written.
bool WriteKeptLine(Raster& raster, const KeptTextLines& lines, const KeptTextLines::Line& line,
                   int x, int y, std::uint8_t colour) {
  const std::ptrdiff_t pitch = raster.Width();
  const long long left = static_cast<long long>(x) + line.left;
  const long long top = static_cast<long long>(y) + line.top;
  if (left < 0 || left + line.width > pitch || top < 0 || top + line.height > raster.Height()) {
    return false;
  }
  // Locals: the byte stores may alias the raster's members.
  std::uint8_t* const corner =
      raster.Row(0) + static_cast<std::ptrdiff_t>(top) * pitch + static_cast<std::ptrdiff_t>(left);
  const std::uint64_t ink = 0x0101010101010101ULL * colour;
  const KeptTextLines::Word* word = lines.Words(line);
  const KeptTextLines::Word* const end = word + line.count;
  for (; word != end; ++word) BlendPair(corner + word->offset, word->mask, ink);
  return true;
}

// Integer division by a fixed divisor of at least 2 as a multiplication where the dividend and
// divisor fit 32 bits (exact there: with m = ceil(2^64 / d) = (2^64 + e) / d, e < d, the error
// n * e / 2^64 stays below 1 and cannot carry the quotient past the next whole number), and as
// a division elsewhere. Places the glyphs of a text without a 64-bit division each.
class FixedDivisor {
 public:
  explicit FixedDivisor(unsigned long long divisor)
      : divisor_(divisor), multiplier_(~0ULL / divisor + 1), exact_(divisor <= kSmall) {}
  unsigned long long Quotient(unsigned long long n) const {
#ifdef __SIZEOF_INT128__
    __extension__ using Wide = unsigned __int128;
    if (exact_ && n <= kSmall)
      return static_cast<unsigned long long>((Wide{n} * multiplier_) >> 64);
#endif
    return n / divisor_;
  }

 private:
  static constexpr unsigned long long kSmall = 0xFFFFFFFFULL;
  unsigned long long divisor_;
  unsigned long long multiplier_;
  bool exact_;
};

// Draws a glyph the fast path of DrawStrokeText leaves: not kept yet, too large to keep, kept
// as runs, or kept as a mask but not wholly on the screen with its padded words.
[[gnu::noinline]] void DrawGlyphSlowly(Raster& raster, const Placement& place,
                                       const StrokeScale& scale, const StrokeFont& font,
                                       GlyphRunCache& cache, std::size_t slot, std::uint8_t code,
                                       long long origin, std::uint8_t colour) {
  GlyphRunCache::State state = cache.GlyphState(slot, code);
  if (state == GlyphRunCache::State::Unknown) {
    state = KeepGlyph(cache, slot, scale, font, place.turned, code);
  }
  if (state == GlyphRunCache::State::TooLarge) {
    DrawGlyph(raster, place, scale, font, code, origin, colour);
    return;
  }
  // Locals: the byte stores may alias the raster's members.
  std::uint8_t* const pixels = raster.Row(0);
  const long long width = raster.Width();
  const long long height = raster.Height();
  const long long anchorX = place.ScreenX(origin, 0);
  const long long anchorY = place.ScreenY(origin, 0);
  const GlyphRunCache::Box box = cache.GlyphBox(slot, code);
  const long long left = anchorX + box.left;
  const long long top = anchorY + box.top;
  if (state == GlyphRunCache::State::Mask) {
    const int boxWidth = box.right - box.left + 1;
    const int stride = GlyphRunCache::MaskStride(boxWidth);
    const std::uint8_t* mask = cache.Mask(slot, code);
    const long long rows = box.bottom - box.top + 1;
    const long long fromRow = std::max(0LL, -top);
    const long long toRow = std::min<long long>(rows, height - top);
    const long long fromColumn = std::max(0LL, -left);
    const long long toColumn = std::min<long long>(boxWidth, width - left);
    for (long long r = fromRow; r < toRow; ++r) {
      const std::uint8_t* maskRow = mask + r * stride;
      std::uint8_t* row = pixels + (top + r) * width;
      for (long long i = fromColumn; i < toColumn; ++i) {
        if (maskRow[i] != 0) row[left + i] = colour;
      }
    }
    return;
  }
  if (left >= 0 && anchorX + box.right < width && top >= 0 && anchorY + box.bottom < height) {
    // All on the screen: the runs go straight into the rows, unclipped.
    std::uint8_t* const anchor = pixels + static_cast<std::ptrdiff_t>(anchorY) * width +
                                 static_cast<std::ptrdiff_t>(anchorX);
    for (const GlyphRunCache::Run& run : cache.Runs(slot, code)) {
      SetPixels(anchor + static_cast<std::ptrdiff_t>(run.row) * width + run.left,
                static_cast<std::size_t>(run.right - run.left + 1), colour);
    }
    return;
  }
  for (const GlyphRunCache::Run& run : cache.Runs(slot, code)) {
    raster.HorizontalSpan(static_cast<long>(anchorX + run.left),
                          static_cast<long>(anchorX + run.right),
                          static_cast<long>(anchorY + run.row), colour);
  }
}

// Draws the text glyph by glyph at place.x, place.y.
void DrawGlyphs(Raster& raster, const TextStyle& style, const StrokeFont& font,
                const StrokeScale& scale, const Placement& place, GlyphRunCache& cache,
                std::size_t slot, std::string_view text, std::uint8_t colour, TextProbe* probe) {
  const GlyphRunCache::Glyph* const glyphs = cache.Glyphs(slot);
  const std::uint8_t* const masks = cache.Masks();
  // Each glyph starts on a whole pixel, so a character draws the same pixels wherever it stands
  // in the line: the pen position in font units rounded to pixels, Along(pen) for pen >= 0.
  const auto alongNum = static_cast<unsigned long long>(scale.alongNum);
  const auto alongDen = static_cast<unsigned long long>(scale.alongDen);
  const FixedDivisor originDivisor(2 * alongDen);
  // Locals: the byte stores may alias the raster's members.
  std::uint8_t* const pixels = raster.Row(0);
  const long long width = raster.Width();
  const auto pitch = static_cast<std::ptrdiff_t>(width);
  const long long height = raster.Height();
  const std::uint64_t ink = 0x0101010101010101ULL * colour;
  const long long x = place.x;
  const long long y = place.y;
  const bool turned = place.turned;
  unsigned long long pen = 0;
  for (char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    const auto origin =
        static_cast<long long>(originDivisor.Quotient(2 * pen * alongNum + alongDen));
    pen += static_cast<unsigned long long>(font.Advance(code));
    const GlyphRunCache::Glyph& glyph = glyphs[code];
    // Kept as a mask and on the screen with its padded words: written unclipped.
    const long long left = (turned ? x : x + origin) + glyph.left;
    const long long top = (turned ? y + place.width - origin : y) + glyph.top;
    const int stride = GlyphRunCache::MaskStride(glyph.width);
    if (glyph.state == GlyphRunCache::State::Mask && left >= 0 && left + stride <= width &&
        top >= 0 && top + glyph.height <= height) {
      BlendMask(pixels + static_cast<std::ptrdiff_t>(top * width + left), pitch,
                masks + glyph.first, stride, glyph.height, ink);
    } else {
      DrawGlyphSlowly(raster, place, scale, font, cache, slot, code, origin, colour);
    }
    if (probe) Report(*probe, place, scale, style, font, code, origin);
  }
}

// Once every glyph of the text is kept, draws the text again into a scratch frame of its box
// and keeps its words (KeptTextLines); a text with a glyph that is not kept or too large a box
// is not kept.
[[gnu::noinline]] void KeepLine(const TextStyle& style, const StrokeFont& font,
                                const StrokeScale& scale, const Placement& place,
                                TextCaches& caches, std::size_t slot,
                                const KeptTextLines::Style& lineStyle, std::ptrdiff_t pitch,
                                std::string_view text) {
  const GlyphRunCache::Glyph* const glyphs = caches.glyphs.Glyphs(slot);
  const auto alongNum = static_cast<unsigned long long>(scale.alongNum);
  const auto alongDen = static_cast<unsigned long long>(scale.alongDen);
  // The box of the glyphs' pixels relative to the text's start point.
  GlyphBox box;
  unsigned long long pen = 0;
  for (char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    const auto origin = static_cast<long long>((2 * pen * alongNum + alongDen) / (2 * alongDen));
    pen += static_cast<unsigned long long>(font.Advance(code));
    const GlyphRunCache::Glyph& glyph = glyphs[code];
    if (glyph.state != GlyphRunCache::State::Mask && glyph.state != GlyphRunCache::State::Runs)
      return;
    if (glyph.width == 0) continue;
    const long long left = (place.turned ? 0 : origin) + glyph.left;
    const long long top = (place.turned ? place.width - origin : 0) + glyph.top;
    box.Include(left, top);
    box.Include(left + glyph.width - 1, top + glyph.height - 1);
  }
  if (box.left > box.right) return;  // no ink
  constexpr long long kWord = KeptTextLines::kWordBytes;
  const long long boxWidth = (box.right - box.left + kWord) / kWord * kWord;
  const long long boxHeight = box.bottom - box.top + 1;
  if (boxWidth > KeptTextLines::kMaxWidth || boxHeight > KeptTextLines::kMaxWidth) return;
  KeptTextLines& lines = caches.lines;
  host::FrameBuffer* scratch =
      lines.Scratch(static_cast<int>(boxWidth), static_cast<int>(boxHeight));
  if (!scratch) return;
  Raster canvas(*scratch);
  Placement inScratch = place;
  inScratch.x = -box.left;
  inScratch.y = -box.top;
  DrawGlyphs(canvas, style, font, scale, inScratch, caches.glyphs, slot, text, 1, nullptr);
  lines.Keep(lineStyle, pitch, text, static_cast<int>(box.left), static_cast<int>(box.top));
}

// Without caches, each glyph is stroked.
void DrawStrokeText(Raster& raster, const TextStyle& style, const StrokeFont& font, int x, int y,
                    std::string_view text, std::uint8_t colour, TextCaches* caches) {
  const bool turned = style.direction == kVerticalText;
  const KeptTextLines::Style lineStyle{
      style.size == 0 ? std::array<int, 5>{0, style.multX, style.divX, style.multY, style.divY}
                      : std::array<int, 5>{style.size, 0, 0, 0, 0},
      turned};
  const std::ptrdiff_t pitch = raster.Width();
  TextProbe* const probe = CurrentTextProbe();
  const KeptTextLines::Line* const line =
      probe || !caches ? nullptr : caches->lines.Find(lineStyle, pitch, text);
  if (line && WriteKeptLine(raster, caches->lines, *line, x, y, colour)) return;
  const StrokeScale scale(style, font);
  const GlyphRunCache::Scale key{{scale.alongNum, scale.alongDen, scale.upNum, scale.upDen,
                                  scale.downNum, scale.downDen, scale.ascent},
                                 turned};
  const Placement place{x, y, turned, turned ? scale.Along(AdvanceUnits(font, text)) : 0};
  if (!caches) {
    const auto alongNum = static_cast<unsigned long long>(scale.alongNum);
    const auto alongDen = static_cast<unsigned long long>(scale.alongDen);
    unsigned long long pen = 0;
    for (const char c : text) {
      const auto code = static_cast<std::uint8_t>(c);
      const auto origin = static_cast<long long>((2 * pen * alongNum + alongDen) / (2 * alongDen));
      pen += static_cast<unsigned long long>(font.Advance(code));
      DrawGlyph(raster, place, scale, font, code, origin, colour);
      if (probe) Report(*probe, place, scale, style, font, code, origin);
    }
    return;
  }
  const std::size_t slot = caches->glyphs.SlotFor(key);
  DrawGlyphs(raster, style, font, scale, place, caches->glyphs, slot, text, colour, probe);
  if (!probe && !line) KeepLine(style, font, scale, place, *caches, slot, lineStyle, pitch, text);
}

// Draws one 8 x 8 glyph whose cell starts `start` pixels along the line.
void DrawCell(Raster& raster, const Placement& place, std::uint8_t code, long long start,
              long long n, std::uint8_t colour) {
  const auto cells = fonts::Bitmap8x8();
  for (int row = 0; row < kCellSize; ++row) {
    const std::uint8_t bits =
        cells[static_cast<std::size_t>(code) * kCellSize + static_cast<std::size_t>(row)];
    for (int column = 0; column < kCellSize;) {
      if (!(bits & (0x80U >> column))) {
        ++column;
        continue;
      }
      int end = column;
      while (end < kCellSize && (bits & (0x80U >> end))) ++end;
      place.Fill(raster, start + column * n, start + end * n, row * n, (row + 1) * n, colour);
      column = end;
    }
  }
}

// The mask bytes of a cell row's 8 bits, the first pixel in the highest bit.
using CellRowMask = std::array<std::uint8_t, kCellSize>;
constexpr std::array<CellRowMask, 256> CellRowMasks() {
  std::array<CellRowMask, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < kCellSize; ++i) masks[bits][i] = (bits & (0x80U >> i)) ? 0xFF : 0;
  }
  return masks;
}
constexpr std::array<CellRowMask, 256> kCellRowMasks = CellRowMasks();

void DrawBitmapGlyphs(Raster& raster, const TextStyle& style, int x, int y, std::string_view text,
                      std::uint8_t colour, TextProbe* probe) {
  const long long n = BitmapScale(style);
  const long long cell = kCellSize * n;
  const bool turned = style.direction == kVerticalText;
  // The unturned text covers pixels 0 to width - 1 along its line.
  const Placement place{x, y, turned, static_cast<long long>(text.size()) * cell - 1};
  // Size 1 across the screen: each cell row is one word written through its mask.
  const bool wordRows =
      n == 1 && !turned && y >= 0 && static_cast<long long>(y) + kCellSize <= raster.Height();
  const auto cells = fonts::Bitmap8x8();
  const std::uint64_t ink = 0x0101010101010101ULL * colour;
  const std::ptrdiff_t pitch = raster.Width();  // a local: the byte stores may alias the raster
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(text[i]);
    if (code < ' ' || code == 255) continue;
    const long long start = static_cast<long long>(i) * cell;
    if (wordRows && x + start >= 0 && x + start + kCellSize <= pitch) {
      std::uint8_t* row = raster.Row(y) + x + start;
      const std::size_t first = static_cast<std::size_t>(code) * kCellSize;
      for (std::size_t r = 0; r < kCellSize; ++r, row += pitch)
        BlendWord(row, kCellRowMasks[cells[first + r]].data(), ink);
    } else {
      DrawCell(raster, place, code, start, n, colour);
    }
    if (!probe) continue;
    Raster canvas(probe->Canvas());
    Placement moved = place;
    moved.x += TextProbe::kMargin;
    moved.y += TextProbe::kMargin;
    DrawCell(canvas, moved, code, start, n, 1);
    GlyphBox box;
    box.Include(place.ScreenX(start, 0), place.ScreenY(start, 0));
    box.Include(place.ScreenX(start + cell, cell), place.ScreenY(start + cell, cell));
    probe->Glyph({code, 0, style, static_cast<long>(box.left - 1), static_cast<long>(box.top - 1),
                  static_cast<long>(box.right + 1), static_cast<long>(box.bottom + 1)});
  }
}

}  // namespace

SizeFactor StrokeSizeFactor(int size) {
  if (size < 1 || size > 10) return {1, 1};
  return kSizeTable[size - 1];
}

void DrawText(Raster& raster, const TextStyle& style, const StrokeFont* font, int x, int y,
              std::string_view cp437, std::uint8_t colour, TextCaches* caches) {
  const std::string_view text = CutText(cp437);
  if (TextProbe* probe = CurrentTextProbe()) probe->TextBegins(x, y, text);
  if (font) {
    DrawStrokeText(raster, style, *font, x, y, text, colour, caches);
  } else {
    DrawBitmapGlyphs(raster, style, x, y, text, colour, CurrentTextProbe());
  }
}

int TextWidth(const TextStyle& style, const StrokeFont* font, std::string_view cp437) {
  const std::string_view text = CutText(cp437);
  if (!font) return static_cast<int>(text.size()) * kCellSize * BitmapScale(style);
  return ClampedPixels(StrokeScale(style, *font).Along(AdvanceUnits(*font, text)));
}

int TextHeight(const TextStyle& style, const StrokeFont* font) {
  if (!font) return kCellSize * BitmapScale(style);
  const StrokeScale scale(style, *font);
  return ClampedPixels(scale.ascent + scale.descent);
}

}  // namespace kernel
