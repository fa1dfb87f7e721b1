/*
 * Turns a seed into a repeatable list of drawing calls, and a call into a readable line.
 * RandomCalls gives the seed to a Generator, which opens a mode first and then lets Step add calls
 * until the list is long enough. The generator tracks the screen size, the number of colours and
 * some recent rectangles, so that later coordinates, colours and fill seeds can aim at them. The
 * choices come from one Dice in a fixed order, so adding, dropping or moving a roll changes what a
 * seed gives from there on.
 */
#include "platform/kernel/tests/FuzzCalls.h"

#include <algorithm>
#include <climits>
#include <random>
#include <span>

#include "platform/kernel/DriverImage.h"

namespace kernel::testing {
namespace {

constexpr std::string_view kDriverNames[] = {"OAK16", "VGA16", "VGA256"};

// Numbers other than 0 and 1 give the VGA256 driver.
const DriverImage& DriverOf(int driver) {
  if (driver == 0) return Oak16Driver();
  return driver == 1 ? Vga16Driver() : Vga256Driver();
}

// The generator's own arithmetic on the engine's output, which the standard fixes, so that a
// seed gives the same calls with every library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  // lo..hi, both included.
  long long Between(long long lo, long long hi) {
    // For -2 to 2 the span is 5, and the remainder 0 to 4 added to lo gives -2 to 2.
    const auto span = static_cast<unsigned long long>(hi - lo) + 1;
    return lo + static_cast<long long>(span == 0 ? engine_() : engine_() % span);
  }
  int Int(int lo, int hi) { return static_cast<int>(Between(lo, hi)); }
  bool Chance(int percent) { return Between(0, 99) < percent; }
  // The items must not be empty; callers test boxes_ first. The result refers into the items, so
  // one from boxes_ holds only until Remember or OpenMode changes that list.
  template <typename T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<long long>(items.size()) - 1))];
  }

 private:
  std::mt19937_64 engine_;
};

// Held in long long, so that boxes near the int limits can be moved and widened; Int() holds a
// value within the int range for a call.
struct Box {
  // The sides belong to the box: a full screen 640 wide has right 639. A new box may have its
  // sides reversed; Remember sorts the copy it keeps.
  long long left, top, right, bottom;
  int colour;
};

int Int(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Styles of the pictures' texts: font, direction, size, then user factors where size is 0.
struct TextStyleCase {
  int font, direction, size, multX, divX, multY, divY;
};
constexpr TextStyleCase kPictureStyles[] = {
    {2, 0, 4, 0, 0, 0, 0}, {2, 1, 5, 0, 0, 0, 0}, {2, 0, 5, 0, 0, 0, 0}, {2, 0, 6, 0, 0, 0, 0},
    {2, 0, 7, 0, 0, 0, 0}, {2, 0, 9, 0, 0, 0, 0}, {2, 0, 0, 5, 1, 2, 1}, {9, 0, 6, 0, 0, 0, 0},
    {9, 0, 0, 2, 1, 3, 4}, {1, 0, 4, 0, 0, 0, 0}, {1, 0, 5, 0, 0, 0, 0}, {3, 0, 4, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0},
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : dice_(seed) {}

  // For a count above 0 the first call is an InitGraph. A Step adds at least one call and often
  // several, so the list may overshoot and is cut, perhaps in the middle of a group. The list is
  // moved out, so use a Generator once.
  std::vector<Call> Calls(std::size_t count) {
    OpenMode();
    while (calls_.size() < count) Step();
    calls_.resize(count);
    return std::move(calls_);
  }

 private:
  // Arguments not given are 0. The callers' braced lists matter: their elements are evaluated left
  // to right, while plain function arguments have no fixed order, and compilers could then roll
  // the dice differently for one seed.
  void Add(Op op, std::array<int, 7> args = {}) { calls_.push_back({op, args}); }

  // A coordinate along an axis of `extent` pixels: mostly on the screen or just off it, some
  // at the edges and at the rectangles drawn before, a few far off and at the int limits.
  int Coordinate(int extent, bool horizontal) {
    static constexpr int kFar[] = {INT_MIN,     INT_MIN + 1, INT_MIN + 7, -32768,  -32767,
                                   -100000,     100000,      32767,       32768,   INT_MAX - 8,
                                   INT_MAX - 7, INT_MAX - 6, INT_MAX - 1, INT_MAX, -1000000000};
    // The bounds are cumulative: 60 in 100 fall on or near the screen, 12 at its edges, 18 at an
    // earlier box, 5 within a few screens and 5 come from kFar. Without boxes the 18 join the few
    // screens, which for 640 pixels means -1920 to 2560.
    const int roll = dice_.Int(0, 99);
    const long long e = extent;
    if (roll < 60) return Int(dice_.Between(-4, e + 4));
    if (roll < 72)
      return Int(dice_.Chance(50) ? dice_.Between(-2, 2) : dice_.Between(e - 3, e + 1));
    if (roll < 90 && !boxes_.empty()) {
      const Box& box = dice_.Pick(std::span<const Box>(boxes_));
      // A side may lie at an int limit, so the sum is made in long long and then clamped: INT_MAX
      // + 2 becomes INT_MAX.
      const long long at = horizontal ? (dice_.Chance(50) ? box.left : box.right)
                                      : (dice_.Chance(50) ? box.top : box.bottom);
      return Int(at + dice_.Int(-2, 2));
    }
    if (roll < 95) return Int(dice_.Between(-3 * e, 4 * e));
    return dice_.Pick(std::span<const int>(kFar));
  }
  int X() { return Coordinate(width_, true); }
  int Y() { return Coordinate(height_, false); }

  int Colour() {
    // The die is rolled even when there are no boxes. Swapping the operands would skip that roll
    // and shift the ones after it.
    if (dice_.Chance(40) && !boxes_.empty()) return dice_.Pick(std::span<const Box>(boxes_)).colour;
    if (dice_.Chance(10)) return dice_.Int(-300, 600);
    return dice_.Int(0, colours_ - 1);
  }

  // A box nested in, touching or crossing one drawn before, or anywhere.
  Box NewBox() {
    if (!boxes_.empty() && dice_.Chance(60)) {
      const Box& near = dice_.Pick(std::span<const Box>(boxes_));
      const int roll = dice_.Int(0, 99);
      // The differences need long long: from INT_MIN to INT_MAX, w is 4294967295. In the crossing
      // case below, a box 90 wide and 60 high gives one that starts 30 in from its left and ends
      // 40 below its top.
      const long long w = near.right - near.left;
      const long long h = near.bottom - near.top;
      if (roll < 50 && w > 4 && h > 4) {  // inside, with a margin of 0 to 3 pixels
        const int m = dice_.Int(0, 3);
        const long long left = dice_.Between(near.left + m, near.left + w / 2);
        const long long top = dice_.Between(near.top + m, near.top + h / 2);
        return {left, top, dice_.Between(left, near.right - m), dice_.Between(top, near.bottom - m),
                0};
      }
      // An offset of 0 shares the side's column and 1 lies right next to it. The max keeps the
      // width range from being empty on a screen under 4 pixels wide, where width_ / 4 is 0.
      if (roll < 75) {  // beside it, sharing or touching its side
        const long long left = near.right + dice_.Int(-1, 1);
        return {left, near.top, left + dice_.Int(1, std::max(1, width_ / 4)), near.bottom, 0};
      }
      // crossing it
      return {near.left + w / 3, near.top - dice_.Int(0, 20), near.right + dice_.Int(0, 20),
              near.top + 2 * h / 3, 0};
    }
    if (dice_.Chance(15)) return {0, 0, width_ - 1, height_ - 1, 0};  // a field across the screen
    if (dice_.Chance(15)) {  // a bar of the screen's height, as the colour bars are
      const int left = dice_.Int(0, width_ - 2);
      return {left, 0, dice_.Int(left + 1, width_ - 1), height_ - 1, 0};
    }
    return {X(), Y(), X(), Y(), 0};
  }

  // Works on a copy, so the caller's box keeps the order it is drawn in. NewBox and Seed rely on
  // the sorted sides for widths that are not negative. With more than six boxes the oldest goes.
  void Remember(Box box, int colour) {
    box.colour = colour;
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    boxes_.push_back(box);
    if (boxes_.size() > 6) boxes_.erase(boxes_.begin());
  }

  // A seed inside a box drawn before, or anywhere.
  std::pair<int, int> Seed(const Box* box) {
    // A difference of 2 is the least that leaves a pixel inside: sides 10 and 12 allow just 11. A
    // box with reversed sides has a negative difference and gets its seed from anywhere.
    if (box != nullptr && box->right - box->left >= 2 && box->bottom - box->top >= 2 &&
        dice_.Chance(85)) {
      return {Int(dice_.Between(box->left + 1, box->right - 1)),
              Int(dice_.Between(box->top + 1, box->bottom - 1))};
    }
    return {X(), Y()};
  }

  void OpenMode() {
    int driver = 0;
    int mode = 4;
    host::PictureSize freeSize{dice_.Int(320, 1000), dice_.Int(200, 800)};
    // In 100 rolls, 35 take OAK16, 25 VGA16, 25 VGA256 and 8 the modes 20 or 26 of the last two.
    // The other 7 ask for a mode from -2 to 0 or up to 3 past ModeCount.
    const int roll = dice_.Int(0, 99);
    if (roll < 35) {
      mode = dice_.Int(1, 4);
    } else if (roll < 60) {
      driver = 1;
      mode = dice_.Int(1, Vga16Driver().ModeCount());
    } else if (roll < 85) {
      driver = 2;
      mode = dice_.Int(1, Vga256Driver().ModeCount());
    } else if (roll < 93) {
      driver = dice_.Int(1, 2);
      mode = driver == 1 ? 20 : 26;
      if (dice_.Chance(10))
        freeSize = dice_.Chance(50) ? host::PictureSize{1, 1} : host::PictureSize{9000, 5000};
    } else {
      driver = dice_.Int(0, 2);
      mode = dice_.Chance(50) ? dice_.Int(-2, 0) : DriverOf(driver).ModeCount() + dice_.Int(1, 3);
    }
    const bool showFails = dice_.Chance(6);
    calls_.push_back({Op::InitGraph, {driver, mode}, freeSize, showFails});
    const host::PictureSize opened =
        DriverOf(driver).OpenedSize(mode, host::FreeFormatSizeWithin(freeSize));
    // When the mode has no size, the screen, colours and boxes stay as they were, and the calls
    // that follow still aim at them.
    if (opened.width > 0) {
      width_ = opened.width;
      height_ = opened.height;
      colours_ = DriverOf(driver).colours;
      boxes_.clear();
    }
  }

  void Text() {
    // Most texts change no style and are drawn in whatever earlier calls left. Of 100, 30 take a
    // picture's style, and 15 percent of the other 70, about 10, take a wild one.
    if (dice_.Chance(30)) {
      const TextStyleCase& s = dice_.Pick(std::span<const TextStyleCase>(kPictureStyles));
      if (s.size == 0) Add(Op::SetUserCharSize, {s.multX, s.divX, s.multY, s.divY});
      Add(Op::SetTextStyle, {s.font, s.direction, s.size});
    } else if (dice_.Chance(15)) {
      // Any font, registered or not, any direction and size, and user factors.
      if (dice_.Chance(50)) {
        Add(Op::SetUserCharSize,
            {dice_.Int(-1, 9), dice_.Int(-1, 9), dice_.Int(-1, 9), dice_.Int(-1, 9)});
      }
      Add(Op::SetTextStyle, {dice_.Int(-1, 11), dice_.Int(0, 2), dice_.Int(-1, 12)});
    }
    const int text = dice_.Int(0, static_cast<int>(FuzzTexts().size()) - 1);
    const int x = X();
    const int y = Y();
    Add(Op::OutTextXY, {x, y, text});
    if (dice_.Chance(30)) {  // bold by offsets, or drawn again elsewhere
      // The number of repeats is rolled once. Between returns long long, so x at INT_MAX plus 1 is
      // clamped and does not overflow.
      for (int n = dice_.Int(1, 4); n > 0; --n) {
        const bool moved = dice_.Chance(70);
        Add(Op::OutTextXY, {moved ? Int(x + dice_.Between(-1, 1)) : X(),
                            moved ? Int(y + dice_.Between(-1, 1)) : Y(), text});
      }
    }
  }

  void Step() {
    // The bounds are cumulative, out of 1000: fields take the rolls 40 to 189, or 15 percent, and
    // the 180 from 820 on are texts.
    const int roll = dice_.Int(0, 999);
    if (roll < 25) return OpenMode();
    if (roll < 40) return Add(Op::ClearDevice);
    if (roll < 190) {  // a field as the pictures paint it: one colour, then maybe a second
      const Box box = NewBox();
      const int colour = Colour();
      const auto [sx, sy] = Seed(&box);
      Add(Op::SetColor, {colour});
      Add(Op::SetFillStyle, {dice_.Chance(95) ? 1 : dice_.Int(0, 12), colour});
      Add(Op::RectangleAndFill,
          {Int(box.left), Int(box.top), Int(box.right), Int(box.bottom), sx, sy, colour});
      Remember(box, colour);
      return;
    }
    if (roll < 280) {  // an outline, maybe filled afterwards
      const Box box = NewBox();
      const int colour = Colour();
      Add(Op::SetColor, {colour});
      Add(Op::Rectangle, {Int(box.left), Int(box.top), Int(box.right), Int(box.bottom)});
      Remember(box, colour);
      if (dice_.Chance(60)) {
        // Takes the remembered copy, whose sides are sorted, so an outline drawn with reversed
        // corners can still get a seed inside.
        const auto [sx, sy] = Seed(&boxes_.back());
        Add(Op::SetFillStyle, {1, Colour()});
        Add(Op::FloodFill, {sx, sy, dice_.Chance(80) ? colour : Colour()});
      }
      return;
    }
    if (roll < 340) {
      const Box* box = boxes_.empty() ? nullptr : &dice_.Pick(std::span<const Box>(boxes_));
      const auto [sx, sy] = Seed(box);
      Add(Op::SetFillStyle, {dice_.Chance(90) ? 1 : 0, Colour()});
      Add(Op::FloodFill, {sx, sy, box != nullptr && dice_.Chance(70) ? box->colour : Colour()});
      return;
    }
    if (roll < 400) {
      const Box* box = boxes_.empty() ? nullptr : &dice_.Pick(std::span<const Box>(boxes_));
      // No SetColor comes before this call, so it meets the colour that earlier calls set, and the
      // border may be another box's. The new box is not remembered, so later calls do not aim at
      // it.
      const Box b = NewBox();
      const auto [sx, sy] = Seed(&b);
      Add(Op::RectangleAndFill, {Int(b.left), Int(b.top), Int(b.right), Int(b.bottom), sx, sy,
                                 box != nullptr ? box->colour : Colour()});
      return;
    }
    if (roll < 470) return Add(Op::Line, {X(), Y(), X(), Y()});
    if (roll < 510) return Add(Op::LineTo, {X(), Y()});
    if (roll < 540) return Add(Op::LineRel, {X(), Y()});
    if (roll < 570) return Add(Op::MoveTo, {X(), Y()});
    if (roll < 620) {
      // A burst has a period of twice its lit count, such as 3 and 6. The extent INT_MAX / 4 lets
      // a group count come close to INT_MAX.
      const bool burst = dice_.Chance(60);
      const int lit = burst ? dice_.Int(1, 5) : dice_.Int(-1, 40);
      const int period = burst ? 2 * lit : (dice_.Chance(80) ? dice_.Int(-50, 80) : X());
      const int groups = dice_.Chance(90) ? dice_.Int(-1, 70) : Coordinate(INT_MAX / 4, true);
      return Add(Op::VerticalLineGroups,
                 {X(), lit, period, groups, Y(), Coordinate(height_, false)});
    }
    if (roll < 650) return Add(Op::Circle, {X(), Y(), dice_.Chance(90) ? dice_.Int(-2, 300) : X()});
    if (roll < 690) return Add(Op::PutPixel, {X(), Y(), Colour()});
    if (roll < 740) return Add(Op::SetColor, {Colour()});
    if (roll < 770) {
      return Add(Op::SetLineStyle, {0, 0xFFFF, dice_.Chance(50) ? 3 : dice_.Int(0, 4)});
    }
    if (roll < 790) return Add(Op::SetFillStyle, {dice_.Int(0, 12), Colour()});
    if (roll < 810) {
      return Add(Op::SetRGBPalette,
                 {dice_.Int(-2, 257), dice_.Int(0, 255), dice_.Int(0, 63), dice_.Int(0, 63)});
    }
    if (roll < 820) return Add(Op::GraphResult);
    Text();
  }

  Dice dice_;
  std::vector<Call> calls_;
  // At most six, oldest first. Opening a mode with a size empties the list; ClearDevice does not.
  std::vector<Box> boxes_;
  int width_ = 640;
  int height_ = 480;
  int colours_ = 16;
};

std::string Join(std::span<const int> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(values[i]);
  }
  return text;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, 0x94 would be negative and no index for kHex. Taken as unsigned, it is
    // written \x94.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
      out += c;
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out + "\"";
}

}  // namespace

std::span<const std::string> FuzzTexts() {
  // Built on the first call and kept to the program's end, so the span stays valid. Calls hold
  // indices and Text rolls over the number of texts, so adding or moving one changes what a seed
  // draws. The literal with \xe1 is split because the e after it would be read as another hex
  // digit.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {"ELECTRON",
                                  "640 x 480",
                                  "lightblue",
                                  "Wg|",
                                  "Fehler bei der Initialisierung.:",
                                  std::string("Gr\x94\xe1"
                                              "e, \x8e\x99\x9a \xc9\xcd\xbb"),
                                  "",
                                  " ",
                                  std::string("\x01\x1f\xff", 3),
                                  "(c) 1994",
                                  "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"};
    std::string all;
    for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
    t.push_back(all);
    return t;
  }();
  return texts;
}

std::string Describe(const Call& call) {
  const auto args = [&](std::size_t n) { return Join(std::span<const int>(call.args).first(n)); };
  switch (call.op) {
    case Op::InitGraph: {
      const int driver = std::clamp(call.args[0], 0, 2);
      std::string text = "InitGraph (" + std::string(kDriverNames[driver]) + ", " +
                         std::to_string(call.args[1]) + ")";
      // Asks with a host size of 1 x 1. A mode that gives this back takes its size from the host,
      // so the line needs freeSize; one with its own size does not.
      const host::PictureSize opened = DriverOf(driver).OpenedSize(call.args[1], {1, 1});
      if (opened == host::PictureSize{1, 1}) {
        text += " at " + std::to_string(call.freeSize.width) + " x " +
                std::to_string(call.freeSize.height);
      }
      return call.showFails ? text + " failing to show" : text;
    }
    case Op::ClearDevice:
      return "ClearDevice";
    case Op::MoveTo:
      return "MoveTo (" + args(2) + ")";
    case Op::LineTo:
      return "LineTo (" + args(2) + ")";
    case Op::LineRel:
      return "LineRel (" + args(2) + ")";
    case Op::Line:
      return "Line (" + args(4) + ")";
    case Op::VerticalLineGroups:
      return "VerticalLineGroups (" + args(6) + ")";
    case Op::Rectangle:
      return "Rectangle (" + args(4) + ")";
    case Op::Circle:
      return "Circle (" + args(3) + ")";
    case Op::PutPixel:
      return "PutPixel (" + args(3) + ")";
    case Op::SetColor:
      return "SetColor (" + args(1) + ")";
    case Op::SetLineStyle:
      return "SetLineStyle (" + args(3) + ")";
    case Op::SetFillStyle:
      return "SetFillStyle (" + args(2) + ")";
    case Op::FloodFill:
      return "FloodFill (" + args(3) + ")";
    case Op::RectangleAndFill:
      return "RectangleAndFill (" + args(7) + ")";
    case Op::SetRGBPalette:
      return "SetRGBPalette (" + args(4) + ")";
    case Op::SetTextStyle:
      return "SetTextStyle (" + args(3) + ")";
    case Op::SetUserCharSize:
      return "SetUserCharSize (" + args(4) + ")";
    case Op::OutTextXY:
      return "OutTextXY (" + args(2) + ", " +
             Quoted(FuzzTexts()[static_cast<std::size_t>(call.args[2])]) + ")";
    case Op::GraphResult:
      return "GraphResult";
  }
  // Reached by a value outside the enum. Without a default case, compilers can warn when a new Op
  // has no line here.
  return "?";
}

std::vector<Call> RandomCalls(std::uint64_t seed, std::size_t count) {
  return Generator(seed).Calls(count);
}

}  // namespace kernel::testing
