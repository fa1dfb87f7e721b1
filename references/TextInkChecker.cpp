/*
 * Checks drawn text by the pixels it leaves. The kernel draws into a canvas wider and higher than
 * the screen; after each glyph its ink is taken out, checked against the screen's edges and
 * earlier drawings of the same character, and compared with its neighbour in the word. A new
 * screen must be announced before glyphs arrive, and a text before its own glyphs. Faults wait
 * without a name until the picture they belong to is reported.
 */
#include "references/TextInkChecker.h"

#include <algorithm>
#include <set>

namespace references {
namespace {

bool JoinsOnPurpose(std::uint8_t code) { return code >= 176 && code <= 223; }

std::string Shown(std::uint8_t code) {
  return code >= 32 && code < 127 ? std::string(1, static_cast<char>(code))
                                  : "#" + std::to_string(code);
}

// The span of the ink along the reading direction: x for horizontal text, upwards for turned.
std::pair<long, long> AlongSpan(const Ink& ink, bool turned) {
  long low = 0;
  long high = 0;
  bool first = true;
  for (auto [x, y] : ink) {
    // Turned text runs upwards, where y falls, so y is negated to make the value grow in reading
    // direction.
    const long along = turned ? -y : x;
    low = first ? along : std::min(low, along);
    high = first ? along : std::max(high, along);
    first = false;
  }
  return {low, high};
}

}  // namespace

// Looks up the nine positions around each pixel of `b` in a set made from `a`. If either is empty
// the answer is false.
bool InkTouches(const Ink& a, const Ink& b) {
  const std::set<std::pair<long, long>> pixels(a.begin(), a.end());
  for (auto [x, y] : b) {
    for (long dy = -1; dy <= 1; ++dy) {
      for (long dx = -1; dx <= 1; ++dx) {
        if (pixels.count({x + dx, y + dy})) return true;
      }
    }
  }
  return false;
}

bool StrokedAtSizeFourAndUp(int font, const kernel::TextStyle& style) {
  return font != 0 && style.size >= 4;
}

// The margin on all sides catches ink that misses the screen: screen position (-1, 0) is canvas
// column kMargin - 1. Remembered shapes and texts are dropped, but pending faults stay, as the
// picture they belong to hasn't been named yet.
void TextInkChecker::NewScreen(int width, int height) {
  width_ = width;
  height_ = height;
  canvas_.width = width + 2 * kMargin;
  canvas_.height = height + 2 * kMargin;
  canvas_.pixels.assign(
      static_cast<std::size_t>(canvas_.width) * static_cast<std::size_t>(canvas_.height), 0);
  seen_.clear();
  texts_.clear();
}

void TextInkChecker::TextBegins(int x, int y, std::string_view cp437) {
  texts_.push_back({x, y, std::string(cp437), 0, {}, {}});
  nextChar_ = 0;
  lastInked_ = 0;
  lastInk_.clear();
}

void TextInkChecker::Glyph(const kernel::GlyphDrawn& glyph) {
  // The lit pixels of the glyph, taken out of the canvas for the next one.
  Ink lit;
  // The glyph's box is in screen coordinates with inclusive edges; it is shifted by the margin and
  // clipped to the canvas.
  const long left = std::max(0L, glyph.left + kMargin);
  const long right = std::min<long>(canvas_.width - 1, glyph.right + kMargin);
  const long top = std::max(0L, glyph.top + kMargin);
  const long bottom = std::min<long>(canvas_.height - 1, glyph.bottom + kMargin);
  for (long y = top; y <= bottom; ++y) {
    for (long x = left; x <= right; ++x) {
      std::uint8_t& pixel = canvas_.pixels[static_cast<std::size_t>(y * canvas_.width + x)];
      if (pixel == 0) continue;
      // Clearing the pixel leaves the canvas empty for the next glyph, so overlapping letters
      // don't count each other's ink.
      pixel = 0;
      lit.emplace_back(x - kMargin, y - kMargin);
    }
  }
  if (lit.empty()) return;
  ++glyphs_;
  long minX = lit.front().first;
  long minY = lit.front().second;
  bool offScreen = false;
  for (auto [x, y] : lit) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    offScreen = offScreen || x < 0 || y < 0 || x >= width_ || y >= height_;
  }
  const std::string where = "font " + std::to_string(glyph.font) + " size " +
                            std::to_string(glyph.style.size) + " '" + Shown(glyph.code) + "' at (" +
                            std::to_string(minX) + ", " + std::to_string(minY) + ")";
  if (offScreen) Fault("ink off the screen: " + where);

  // Shifted so that its smallest x and y are 0, which lets the same character be compared wherever
  // it stands. The fixed scan order, row by row, makes equal shapes equal as lists.
  Ink shape = lit;
  for (auto& [x, y] : shape) {
    x -= minX;
    y -= minY;
  }
  const kernel::TextStyle& s = glyph.style;
  const Key key{glyph.font, s.direction, s.size, s.multX, s.divX, s.multY, s.divY, glyph.code};
  // An existing entry isn't replaced, so later drawings are all compared with the first one on
  // this screen.
  const auto [known, added] = seen_.emplace(key, shape);
  if (!added && known->second != shape) Fault("other pixels than before: " + where);

  // A glyph may arrive with no text announced since the screen was opened. It gets an entry with
  // empty text, in which the spacing check finds no place and stops.
  if (texts_.empty()) texts_.push_back({});
  DrawnText& text = texts_.back();
  text.font = glyph.font;
  text.style = glyph.style;
  text.ink.insert(text.ink.end(), lit.begin(), lit.end());
  CheckSpacing(glyph, lit);
}

void TextInkChecker::CheckSpacing(const kernel::GlyphDrawn& glyph, const Ink& ink) {
  // The character's place in its text: the next one of its code, any characters skipped having
  // no ink (blanks, tabs).
  const std::string& text = texts_.back().text;
  const std::size_t place = text.find(static_cast<char>(glyph.code), nextChar_);
  if (place == std::string::npos) return;
  nextChar_ = place + 1;
  // `lastInked_` is one past the previous inked character, so equality means direct neighbours. In
  // "a bc", a leaves 1 and b is found at 2, so a new word starts; b leaves 3 and c is at 3, the
  // same word. The test for 0 keeps the first character from matching.
  const bool sameWord = lastInked_ != 0 && lastInked_ == place;
  const std::uint8_t before = lastCode_;
  const Ink previous = std::move(lastInk_);
  // Stored before the returns below, so that the next glyph is compared with its true predecessor
  // even if this pair isn't checked.
  lastInked_ = place + 1;
  lastInk_ = ink;
  lastCode_ = glyph.code;
  if (!sameWord || !spaced_(glyph.font, glyph.style)) return;
  if (JoinsOnPurpose(before) || JoinsOnPurpose(glyph.code)) return;

  const bool turned = glyph.style.direction == kernel::kVerticalText;
  // Counts the empty columns between the two, or rows if turned. Ink ending at x = 14 and starting
  // again at 16 gives 16 - 14 - 1 = 1. The value is negative when the spans overlap, which letters
  // can do without touching.
  const long gap = AlongSpan(ink, turned).first - AlongSpan(previous, turned).second - 1;
  const std::string pair = "'" + Shown(before) + Shown(glyph.code) + "' in \"" + text + "\"";
  const std::string where = " (font " + std::to_string(glyph.font) + " size " +
                            std::to_string(glyph.style.size) + (turned ? " turned" : "") + ")";
  if (InkTouches(previous, ink)) Fault("letters touch: " + pair + where);
  if (glyph.code == '.' && gap < 1) Fault("full stop without a free column: " + pair + where);
  if (before == 'r' && glyph.code == 'n' && gap < 2) Fault("rn as m: " + pair + where);
}

void TextInkChecker::PictureDrawn(const std::string& name) {
  for (const std::string& fault : pending_) {
    const std::string named = name + ": " + fault;
    // The same fault is kept once per picture, in the order first seen.
    if (std::find(faults_.begin(), faults_.end(), named) == faults_.end()) {
      faults_.push_back(named);
    }
  }
  pending_.clear();
}

}  // namespace references
