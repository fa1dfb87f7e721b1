// Text drawn from the glyph runs a font keeps must set the pixels the strokes set: wherever it
// stands, clipped at any edge, at more scales than are kept at once and after the store of
// runs has been dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fonts/FontImages.h"
#include "platform/host/Screen.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/TextProbe.h"

namespace kernel {
namespace {

constexpr const char* kText = "Ag@W|jq%8";

// A kernel at 640 x 480 with the stroked fonts registered.
struct TextKernel {
  explicit TextKernel(std::int16_t oakMode = 4) : mode(oakMode) {
    kernel.RegisterBGIfont(fonts::TriplexImage());
    kernel.RegisterBGIfont(fonts::SmallImage());
    kernel.RegisterBGIfont(fonts::SansSerifImage());
    kernel.RegisterBGIfont(fonts::EuroImage());
    kernel.InstallUserDriver(Oak16Driver().name, [this] { return mode; });
    kernel.RegisterBGIdriver(Oak16Driver());
    Open(oakMode);
  }
  void Open(std::int16_t oakMode) {
    mode = oakMode;
    std::int16_t driver = 0;
    std::int16_t chosen = 0;
    kernel.InitGraph(driver, chosen, "");
  }
  std::vector<std::uint8_t> Draw(int font, int direction, int size, int x, int y,
                                 const std::string& text = kText) {
    kernel.ClearDevice();
    kernel.SetTextStyle(font, direction, size);
    kernel.OutTextXY(x, y, text);
    return kernel.Frame().pixels;
  }
  std::int16_t mode;
  host::Screen screen;
  host::testing::FakeHost host;
  Kernel kernel{screen, host};
};

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// `frame` moved by (dx, dy), what leaves the screen dropped.
std::vector<std::uint8_t> Moved(const std::vector<std::uint8_t>& frame, int dx, int dy) {
  std::vector<std::uint8_t> moved(frame.size(), 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int toX = x + dx;
      const int toY = y + dy;
      if (toX < 0 || toY < 0 || toX >= kWidth || toY >= kHeight) continue;
      moved[static_cast<std::size_t>(toY * kWidth + toX)] =
          frame[static_cast<std::size_t>(y * kWidth + x)];
    }
  }
  return moved;
}

// The size each font is drawn at: the 8 x 8 font at size 1 (its cells written as words).
int SizeOf(int font) { return font == 0 ? 1 : font == 2 ? 7 : 3; }

TEST(KeptGlyphs, TextClippedAtEveryEdgeIsTheWholeTextCut) {
  TextKernel text;
  for (const int font : {0, 1, 2, 3, 9}) {
    for (const int direction : {0, 1}) {
      const int size = SizeOf(font);
      const std::vector<std::uint8_t> whole = text.Draw(font, direction, size, 200, 150);
      ASSERT_NE(whole, Moved(whole, kWidth, 0)) << "nothing drawn, font " << font;
      struct Shift {
        int dx, dy;
      };
      for (const Shift shift : {Shift{-215, 0}, Shift{0, -160}, Shift{400, 0}, Shift{0, 300},
                                Shift{-207, -155}, Shift{3, 1}}) {
        EXPECT_EQ(text.Draw(font, direction, size, 200 + shift.dx, 150 + shift.dy),
                  Moved(whole, shift.dx, shift.dy))
            << "font " << font << " direction " << direction << " shift " << shift.dx << ","
            << shift.dy;
      }
    }
  }
}

// A glyph is written in whole words of its mask beyond its last column, so one that ends close
// to the right edge is drawn clipped; at the bottom right corner the words would run past the
// frame (which the sanitizer build would catch). The text starts and ends with a descender, so
// that the glyph at the corner is the first (turned) or the last.
TEST(KeptGlyphs, TextEndingAtTheBottomRightCornerIsTheWholeTextMoved) {
  TextKernel text;
  const std::string corner = std::string("j") + kText + "j";
  for (const int font : {0, 1, 2, 3, 9}) {
    for (const int direction : {0, 1}) {
      const std::vector<std::uint8_t> whole =
          text.Draw(font, direction, SizeOf(font), 200, 150, corner);
      int right = 0;
      int bottom = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (whole[static_cast<std::size_t>(y * kWidth + x)] == 0) continue;
          right = std::max(right, x);
          bottom = std::max(bottom, y);
        }
      }
      for (int gap = 0; gap < 16; ++gap) {
        const int dx = kWidth - 1 - gap - right;
        const int dy = kHeight - 1 - bottom;
        EXPECT_EQ(text.Draw(font, direction, SizeOf(font), 200 + dx, 150 + dy, corner),
                  Moved(whole, dx, dy))
            << "font " << font << " direction " << direction << " gap " << gap;
      }
    }
  }
}

TEST(KeptGlyphs, ManyScalesAndADroppedStoreDrawAsAFreshFontDoes) {
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  struct Text {
    int direction, size;
    std::string text;
  };
  // Every size both ways: more scales than are kept. The large sizes of every printable
  // character hold more runs than the store, which is dropped while the small size is kept;
  // then the middle sizes fill the store of masks, which is dropped too.
  std::vector<Text> texts;
  for (int size = 10; size >= 1; --size) {
    for (const int direction : {0, 1}) {
      texts.push_back({direction, size, size >= 8 ? printable : std::string(kText)});
      texts.push_back({0, 1, kText});
    }
  }
  TextKernel warm;
  for (const Text& text : texts) {
    TextKernel fresh;
    EXPECT_EQ(warm.Draw(1, text.direction, text.size, 5, 5, text.text),
              fresh.Draw(1, text.direction, text.size, 5, 5, text.text))
        << "size " << text.size << " direction " << text.direction;
  }
}

// With a probe set, text is drawn glyph by glyph and no whole text is kept.
class GlyphByGlyph : public TextProbe {
 public:
  GlyphByGlyph() { SetTextProbe(this); }
  ~GlyphByGlyph() override { SetTextProbe(nullptr); }
  GlyphByGlyph(const GlyphByGlyph&) = delete;
  GlyphByGlyph& operator=(const GlyphByGlyph&) = delete;
  void NewScreen(int width, int height) override {
    canvas.width = width + 2 * kMargin;
    canvas.height = height + 2 * kMargin;
    canvas.pixels.resize(static_cast<std::size_t>(canvas.width) *
                         static_cast<std::size_t>(canvas.height));
  }
  host::FrameBuffer& Canvas() override { return canvas; }
  void Glyph(const GlyphDrawn&) override {}
  host::FrameBuffer canvas;
};

// A text drawn again is written from the words of the whole text kept the first time. Many more
// texts than are kept at once, and more words than the store holds (it is dropped several
// times), drawn a first time and again after all the others, each as glyph by glyph; then a
// kept text in a frame of another width, and one kept at other sizes. The stroked fonts keep
// their texts each in a store of their own; the 8 x 8 font's are written cell by cell each time.
TEST(KeptGlyphs, TextsDrawnAgainAfterManyOthersAreTheSame) {
  // Of the top rows, where the texts lie.
  const auto checksum = [](const std::vector<std::uint8_t>& frame) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < 64 * kWidth; ++i) sum = sum * 31 + frame[i] * (i % 977 + 1);
    return sum;
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 700; ++i) texts.push_back("Text " + std::to_string(i * 7919));
  struct Style {
    int font, direction, size;
  };
  for (const Style style : {Style{2, 0, 7}, Style{0, 0, 1}, Style{0, 1, 2}}) {
    TextKernel text;
    const auto draw = [&](const std::string& t) {
      return checksum(text.Draw(style.font, style.direction, style.size, 3, 5, t));
    };
    std::vector<std::uint64_t> expected;
    {
      const GlyphByGlyph probe;
      for (const std::string& t : texts) expected.push_back(draw(t));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ASSERT_EQ(draw(texts[i]), expected[i]) << texts[i] << " font " << style.font;
    }
    // The last first: those kept since the store was last dropped.
    for (std::size_t i = texts.size(); i-- > 0;) {
      ASSERT_EQ(draw(texts[i]), expected[i]) << texts[i] << " font " << style.font;
    }
  }
  TextKernel text;
  for (const Style style : {Style{2, 1, 5}, Style{0, 1, 1}}) {
    const int font = style.font;
    text.Open(4);
    text.Draw(font, 1, style.size, 30, 20, kText);
    text.Open(1);  // 320 x 200
    for (const int size : {style.size, style.size + 1}) {
      EXPECT_EQ(text.Draw(font, 1, size, 30, 20, kText),
                TextKernel(1).Draw(font, 1, size, 30, 20, kText))
          << "font " << font << " size " << size;
    }
  }
  // Size 0: the user factors.
  const auto userSize = [](TextKernel& k, int multX, int multY) {
    k.kernel.ClearDevice();
    k.kernel.SetTextStyle(2, 0, 0);
    k.kernel.SetUserCharSize(multX, 1, multY, 2);
    k.kernel.OutTextXY(10, 10, kText);
    return k.kernel.Frame().pixels;
  };
  for (const int multX : {2, 3}) {
    for (const int multY : {3, 5}) {
      TextKernel fresh(1);
      EXPECT_EQ(userSize(text, multX, multY), userSize(fresh, multX, multY))
          << multX << "/1 by " << multY << "/2";
    }
  }
}

}  // namespace
}  // namespace kernel
