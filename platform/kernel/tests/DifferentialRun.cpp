/*
 * Runs one list of drawing calls on two kernels and on a simple reference model, and looks for the
 * first call after which they disagree. Before each call one kernel is made to forget what it
 * knows of its frame while the other keeps it, so a shortcut taken on stale knowledge shows up as
 * a difference between the two. The reference repeats the call by its own drawing, or takes over a
 * kernel's frame or text strokes where it has no model. Frames and state are compared after every
 * call. A random list that differs is cut off at the failing call, shrunk by replaying shorter
 * lists from a fresh start, and reported as text.
 */
#include "platform/kernel/tests/DifferentialRun.h"

#include <algorithm>
#include <memory>

#include "platform/fonts/FontImages.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/TextProbe.h"
#include "platform/kernel/tests/ReferenceDrawing.h"

namespace kernel::testing {
namespace {

constexpr int kFirstDriver = 10;  // the number InstallUserDriver gives the first driver
// Most columns, lit times groups, that the reference draws one by one for a VerticalLineGroups
// call; above this it takes over the kernel's frame instead.
constexpr long long kMostReferenceColumns = 4096;

const DriverImage& DriverOf(int driver) {
  if (driver == 0) return Oak16Driver();
  return driver == 1 ? Vga16Driver() : Vga256Driver();
}

// A kernel on a fake host with the three drivers and the four stroked fonts.
struct Side {
  // Installing in the order 0, 1, 2 is what lets Step reach DriverOf(n) as driver kFirstDriver +
  // n, so the order must stay in line with DriverOf.
  Side() {
    for (int driver = 0; driver < 3; ++driver) {
      kernel.InstallUserDriver(DriverOf(driver).name, [] { return std::int16_t{0}; });
      kernel.RegisterBGIdriver(DriverOf(driver));
    }
    for (auto image : {fonts::TriplexImage(), fonts::SmallImage(), fonts::SansSerifImage(),
                       fonts::EuroImage()}) {
      kernel.RegisterBGIfont(image);
    }
  }
  host::Screen screen;
  host::testing::FakeHost host;
  // Declared after screen and host, since members are initialised in the order of declaration and
  // this initialiser uses both.
  Kernel kernel{screen, host};
};

// Takes the strokes of every glyph the kernel draws, over the screen's area of its canvas.
class StrokeProbe : public TextProbe {
 public:
  // To be called before each text: it sizes the canvas for the current screen and zeroes it, so
  // that Ink holds the strokes of that one text and nothing from earlier ones. NewScreen can
  // therefore stay empty.
  void Prepare(int width, int height) {
    width_ = width;
    height_ = height;
    canvas_.width = width + 2 * kMargin;
    canvas_.height = height + 2 * kMargin;
    canvas_.pixels.assign(static_cast<std::size_t>(canvas_.width) * canvas_.height, 0);
  }
  void NewScreen(int, int) override {}
  host::FrameBuffer& Canvas() override { return canvas_; }
  void Glyph(const GlyphDrawn&) override {}
  // The screen's part of the canvas.
  std::vector<std::uint8_t> Ink() const {
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      // Skips kMargin rows and kMargin columns. For a screen 640 wide the canvas is 640 + 2 * 512
      // = 1664 wide, and screen pixel (0, 0) lies at 512 * 1664 + 512 = 852480.
      const auto from = canvas_.pixels.begin() +
                        static_cast<std::ptrdiff_t>(y + kMargin) * canvas_.width + kMargin;
      std::copy(from, from + width_, ink.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    return ink;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  host::FrameBuffer canvas_;
};

// "N pixels differ, the first at (x, y): a against b".
std::optional<std::string> PixelDifference(const std::vector<std::uint8_t>& a,
                                           const std::vector<std::uint8_t>& b, int width) {
  if (a == b) return std::nullopt;
  // Must come before the loop, which indexes b by the size of a. Past this point the sizes match
  // and the contents don't, so at least one pixel differs and `first` gets set.
  if (a.size() != b.size()) {
    return "frames of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " pixels";
  }
  std::size_t count = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (count++ == 0) first = i;
  }
  // At least 1, so that a frame of width 0 can't cause a division by zero. With width 640, index
  // 1285 is reported as (5, 2).
  const auto w = static_cast<std::size_t>(std::max(width, 1));
  return std::to_string(count) + " pixels differ, the first at (" + std::to_string(first % w) +
         ", " + std::to_string(first / w) + "): " + std::to_string(a[first]) + " against " +
         std::to_string(b[first]);
}

std::optional<std::string> StateDifference(const DrawingState& a, const DrawingState& b) {
  // Pairs are checked in this order and only the first that differs is reported. The four user
  // factors are packed into one number, three decimal digits each: all 1 gives 1001001001. Factors
  // from 0 to 999 can't run into one another.
  const std::pair<const char*, std::pair<long long, long long>> items[] = {
      {"colour", {a.colour, b.colour}},
      {"background", {a.backgroundColour, b.backgroundColour}},
      {"fill pattern", {a.fillPattern, b.fillPattern}},
      {"fill colour", {a.fillColour, b.fillColour}},
      {"line style", {a.lineStyle, b.lineStyle}},
      {"line pattern", {a.linePattern, b.linePattern}},
      {"thickness", {a.lineThickness, b.lineThickness}},
      {"font", {a.text.font, b.text.font}},
      {"direction", {a.text.direction, b.text.direction}},
      {"size", {a.text.size, b.text.size}},
      {"user factors",
       {(a.text.multX * 1000LL + a.text.divX) * 1000000 + a.text.multY * 1000 + a.text.divY,
        (b.text.multX * 1000LL + b.text.divX) * 1000000 + b.text.multY * 1000 + b.text.divY}},
      {"x", {a.x, b.x}},
      {"y", {a.y, b.y}},
  };
  for (const auto& [name, values] : items) {
    if (values.first != values.second) {
      return std::string(name) + " " + std::to_string(values.first) + " against " +
             std::to_string(values.second);
    }
  }
  return std::nullopt;
}

// The three sides and the calls between them.
class Run {
 public:
  // Makes one call on both kernels and the reference, then compares all three. Returns what
  // differs, or nothing if they agree. `modelled` turns false where the reference can't draw the
  // call itself.
  std::optional<std::string> Step(const Call& call) {
    Forget(plain_.kernel);
    // Taken before the call, as the text case needs the size of the screen that the text is drawn
    // on.
    const int width = plain_.kernel.Frame().width;
    const int height = plain_.kernel.Frame().height;
    bool modelled = true;
    const auto& a = call.args;
    // The kept kernel goes first and the plain one second; InitGraph's `results` rows follow that
    // order.
    const auto onEach = [&](auto&& f) {
      f(kept_.kernel);
      f(plain_.kernel);
    };
    switch (call.op) {
      case Op::InitGraph: {
        std::int16_t results[2][2] = {};
        int side = 0;
        onEach([&](Kernel& k) {
          Side& s = &k == &kept_.kernel ? kept_ : plain_;
          s.host.displayAvailable = !call.showFails;
          s.host.freeFormat = call.freeSize;
          // The clamp keeps every number within the three installed drivers: 5 becomes 2, hence
          // driver 12. Both variables are passed by name because InitGraph may change them, and
          // the values left in them are compared below.
          std::int16_t driver = static_cast<std::int16_t>(kFirstDriver + std::clamp(a[0], 0, 2));
          std::int16_t mode = static_cast<std::int16_t>(a[1]);
          k.InitGraph(driver, mode, "");
          results[side][0] = driver;
          results[side][1] = mode;
          ++side;
        });
        if (results[0][0] != results[1][0] || results[0][1] != results[1][1]) {
          return "InitGraph's driver and mode variables differ";
        }
        const DriverImage& image = DriverOf(std::clamp(a[0], 0, 2));
        const host::PictureSize size =
            image.OpenedSize(a[1], host::FreeFormatSizeWithin(call.freeSize));
        // An opened size of width 0 leaves the reference's frame as it was. showFails plays no
        // part here, so Compare holds the kernels to this same frame size whether or not the
        // display is available.
        if (size.width > 0) reference_.Open(size.width, size.height, image.colours);
        break;
      }
      case Op::ClearDevice:
        onEach([](Kernel& k) { k.ClearDevice(); });
        reference_.ClearDevice();
        break;
      case Op::MoveTo:
        onEach([&](Kernel& k) { k.MoveTo(a[0], a[1]); });
        reference_.MoveTo(a[0], a[1]);
        break;
      case Op::LineTo:
        onEach([&](Kernel& k) { k.LineTo(a[0], a[1]); });
        reference_.LineTo(a[0], a[1]);
        break;
      case Op::LineRel:
        onEach([&](Kernel& k) { k.LineRel(a[0], a[1]); });
        reference_.LineRel(a[0], a[1]);
        break;
      case Op::Line:
        onEach([&](Kernel& k) { k.Line(a[0], a[1], a[2], a[3]); });
        reference_.Line(a[0], a[1], a[2], a[3]);
        break;
      case Op::VerticalLineGroups:
        onEach([&](Kernel& k) { k.VerticalLineGroups(a[0], a[1], a[2], a[3], a[4], a[5]); });
        // False when there are too many columns to draw singly; the reference then takes the plain
        // kernel's frame below.
        modelled = VerticalLineGroups(a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
      case Op::Rectangle:
        onEach([&](Kernel& k) { k.Rectangle(a[0], a[1], a[2], a[3]); });
        reference_.Rectangle(a[0], a[1], a[2], a[3]);
        break;
      case Op::Circle:
        onEach([&](Kernel& k) { k.Circle(a[0], a[1], a[2]); });
        modelled = false;
        break;
      case Op::PutPixel:
        onEach([&](Kernel& k) { k.PutPixel(a[0], a[1], a[2]); });
        reference_.PutPixel(a[0], a[1], a[2]);
        break;
      case Op::SetColor:
        onEach([&](Kernel& k) { k.SetColor(a[0]); });
        reference_.SetColor(a[0]);
        break;
      case Op::SetLineStyle:
        onEach([&](Kernel& k) { k.SetLineStyle(a[0], static_cast<unsigned>(a[1]), a[2]); });
        // The reference is given the thickness alone. Style and pattern are compared just between
        // the two kernels.
        reference_.SetLineStyle(a[2]);
        break;
      case Op::SetFillStyle:
        onEach([&](Kernel& k) { k.SetFillStyle(a[0], a[1]); });
        reference_.SetFillStyle(a[0], a[1]);
        break;
      case Op::FloodFill:
        onEach([&](Kernel& k) { k.FloodFill(a[0], a[1], a[2]); });
        reference_.FloodFill(a[0], a[1], a[2]);
        break;
      case Op::RectangleAndFill:
        onEach([&](Kernel& k) { k.RectangleAndFill(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); });
        // The combined call is held to the result of its two parts, the outline first and then the
        // fill that runs up against it.
        reference_.Rectangle(a[0], a[1], a[2], a[3]);
        reference_.FloodFill(a[4], a[5], a[6]);
        break;
      case Op::SetRGBPalette:
        // The reference has no palette, so Compare checks this one kernel against the other.
        onEach([&](Kernel& k) { k.SetRGBPalette(a[0], a[1], a[2], a[3]); });
        break;
      case Op::SetTextStyle:
        onEach([&](Kernel& k) { k.SetTextStyle(a[0], a[1], a[2]); });
        break;
      case Op::SetUserCharSize:
        onEach([&](Kernel& k) { k.SetUserCharSize(a[0], a[1], a[2], a[3]); });
        break;
      case Op::OutTextXY: {
        const std::string& text = FuzzTexts()[static_cast<std::size_t>(a[2])];
        kept_.kernel.OutTextXY(a[0], a[1], text);
        probe_.Prepare(width, height);
        // The probe applies to every kernel of the process, so it is set after the kept kernel has
        // drawn and taken away again right after the plain one. Otherwise the canvas would gather
        // strokes of both.
        SetTextProbe(&probe_);
        plain_.kernel.OutTextXY(a[0], a[1], text);
        SetTextProbe(nullptr);
        // Ink is laid out for the screen size read before the call, so it fits only a reference of
        // that size. If the sizes differ, Compare reports it. The glyph shapes come from the
        // kernel, so the reference checks how strokes land on the frame, not the shapes
        // themselves.
        if (reference_.Width() == width && reference_.Height() == height) {
          reference_.Ink(probe_.Ink());
        }
        break;
      }
      case Op::GraphResult:
        // Reading the result also resets it in BGI, so each kernel must be asked exactly once per
        // call to stay in step.
        if (kept_.kernel.GraphResult() != plain_.kernel.GraphResult()) {
          return std::string("GraphResult differs");
        }
        break;
    }
    if (!modelled) reference_.TakeFrame(plain_.kernel.Frame());
    return Compare();
  }

 private:
  // Before every call: a pixel set to every colour and back makes a kernel forget what it knew
  // of its frame and of where each colour is.
  static void Forget(Kernel& k) {
    const int kept = k.GetPixel(0, 0);
    for (int colour = 0; colour < 256; ++colour) k.PutPixel(0, 0, colour);
    k.PutPixel(0, 0, kept);
  }

  // Column by column where there are few enough, as MoveTo and LineRel would draw them.
  bool VerticalLineGroups(int firstX, int lit, int period, int groups, int y, int dy) {
    if (lit <= 0 || groups <= 0) return true;
    // Last lit column of the last group: firstX 10, lit 3, period 5 and 4 groups give 10 + 15 + 2
    // = 27. Computed in long long, as the sum may leave the range of int.
    const long long lastX = firstX + static_cast<long long>(period) * (groups - 1) + lit - 1;
    const bool few = static_cast<long long>(lit) * groups <= kMostReferenceColumns;
    for (long long g = 0; few && g < groups; ++g) {
      for (long long j = 0; j < lit; ++j) {
        const long long x = firstX + period * g + j;
        if (x < INT_MIN || x > INT_MAX) continue;  // off the screen
        reference_.MoveTo(static_cast<int>(x), y);
        reference_.LineRel(0, dy);
      }
    }
    // Leaves the reference's position at the foot of the last column, clamped to int. This is
    // needed even when no column was drawn here, because Compare checks x and y in either case.
    reference_.MoveTo(
        static_cast<int>(std::clamp<long long>(lastX, INT_MIN, INT_MAX)),
        static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + dy, INT_MIN, INT_MAX)));
    return few;
  }

  // Compares the two kernels first and the plain one with the reference after that, so a message
  // that names the reference means the kernels agreed with each other in frame, palette and state.
  std::optional<std::string> Compare() const {
    const host::FrameBuffer& kept = kept_.kernel.Frame();
    const host::FrameBuffer& plain = plain_.kernel.Frame();
    if (kept.width != plain.width || kept.height != plain.height || kept.colours != plain.colours) {
      return std::string("the frames' sizes differ");
    }
    if (auto d = PixelDifference(kept.pixels, plain.pixels, kept.width)) {
      return "against the kernel that knows nothing of its frame, " + *d;
    }
    if (kept.palette != plain.palette) return std::string("the palettes differ");
    if (kept_.kernel.GraphicsOpen() != plain_.kernel.GraphicsOpen()) {
      return std::string("one kernel has graphics open, the other not");
    }
    if (auto d = StateDifference(kept_.kernel.State(), plain_.kernel.State())) {
      return "against the kernel that knows nothing of its frame, " + *d;
    }
    if (reference_.Width() != plain.width || reference_.Height() != plain.height) {
      return "the reference's frame is " + std::to_string(reference_.Width()) + " x " +
             std::to_string(reference_.Height());
    }
    if (auto d = PixelDifference(plain.pixels, reference_.Pixels(), plain.width)) {
      return "against the reference, " + *d;
    }
    const ReferenceDrawing::State& r = reference_.DrawingState();
    // Starts from the plain kernel's own state and overwrites the six fields that the reference
    // tracks. The others, such as the text settings, then compare equal here; they were checked
    // between the kernels above.
    DrawingState modelled = plain_.kernel.State();
    modelled.colour = r.colour;
    modelled.fillPattern = r.fillPattern;
    modelled.fillColour = r.fillColour;
    modelled.lineThickness = r.thickness;
    modelled.x = r.x;
    modelled.y = r.y;
    if (auto d = StateDifference(plain_.kernel.State(), modelled)) {
      return "against the reference, " + *d;
    }
    return std::nullopt;
  }

  // Never made to forget, so what it has learnt of its frame carries over from call to call.
  Side kept_;
  // Made to forget before each call. It also supplies the text strokes and the frames that the
  // reference takes over.
  Side plain_;
  ReferenceDrawing reference_;
  StrokeProbe probe_;
};

}  // namespace

// Each run builds new kernels and a new reference, so the outcome depends on the list alone and
// shorter lists can be replayed. The index returned is that of the first call after which
// something differs, counted from 0.
std::optional<Difference> RunDifferential(std::span<const Call> calls) {
  // The sides hold whole frames: on the heap.
  const auto run = std::make_unique<Run>();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (std::optional<std::string> what = run->Step(calls[i])) return Difference{i, *what};
  }
  return std::nullopt;
}

// Tries to leave out runs of calls, half the list long at first and then ever shorter down to
// single calls: 8 calls give lengths 4, 2 and 1. Each length is repeated until a whole pass
// removes nothing. A shorter list is kept only if `fails` holds for it, and the empty list is
// never tried.
std::vector<Call> Shrink(std::vector<Call> calls,
                         const std::function<bool(std::span<const Call>)>& fails) {
  for (std::size_t chunk = std::max<std::size_t>(1, calls.size() / 2);; chunk /= 2) {
    bool removed = true;
    while (removed) {
      removed = false;
      for (std::size_t start = 0; start < calls.size();) {
        std::vector<Call> fewer(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(start));
        fewer.insert(
            fewer.end(),
            calls.begin() + static_cast<std::ptrdiff_t>(std::min(calls.size(), start + chunk)),
            calls.end());
        if (!fewer.empty() && fails(fewer)) {
          // `start` stays where it is, because the calls after the removed run have moved down to
          // it.
          calls = std::move(fewer);
          removed = true;
        } else {
          start += chunk;
        }
      }
    }
    if (chunk == 1) return calls;
  }
}

std::string ListCalls(std::span<const Call> calls) {
  std::string text;
  for (const Call& call : calls) text += "  " + Describe(call) + "\n";
  return text;
}

std::optional<std::string> CheckSeed(std::uint64_t seed, std::size_t count) {
  std::vector<Call> calls = RandomCalls(seed, count);
  const std::optional<Difference> difference = RunDifferential(calls);
  if (!difference) return std::nullopt;
  // Later calls can't have played a part in the difference, so they go before shrinking. An index
  // of 7 leaves 8 calls, the last being the one that failed.
  calls.resize(difference->call + 1);
  const std::vector<Call> shrunk =
      Shrink(calls, [](std::span<const Call> c) { return RunDifferential(c).has_value(); });
  // Shrinking accepts any difference, not just the first one found, so the short list is run again
  // to report what it really ends in.
  const std::optional<Difference> last = RunDifferential(shrunk);
  return "seed " + std::to_string(seed) + ", call " + std::to_string(difference->call + 1) +
         " of " + std::to_string(count) + " (" + Describe(calls.back()) + "): " + difference->what +
         "\nshrunk to " + std::to_string(shrunk.size()) + " calls:\n" + ListCalls(shrunk) +
         "after which " + (last ? last->what : std::string("?")) + "\n";
}

}  // namespace kernel::testing
