/*
 * Checks that a stroke font image is either refused as a whole or gives a font that draws
 * correctly. The fixed tests take the programs' own images and break them in known ways: cut
 * short, a field changed, or strokes that cost too much to draw. GlyphData and GlyphEnd find the
 * bytes to break by following the image's own table and strokes. The last test damages bytes at
 * random and compares the frame that DrawText fills with a wider canvas filled through the text
 * probe, so the clipped picture is judged by the unclipped one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/fonts/FontImageFormat.h"
#include "platform/fonts/FontImages.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextProbe.h"
#include "platform/kernel/tests/CraftedFont.h"
#include "platform/kernel/tests/TextCanvas.h"

namespace kernel::testing {
namespace {

namespace format = fonts::format;

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> image) {
  return {image.begin(), image.end()};
}

// Codes 33 to 254 must have strokes and a positive advance. Codes 0, 9, 31 and 255 must behave
// like the blank: no strokes, and the blank's advance.
TEST(FontImage, TheProgramImagesAreAcceptedWithTheirNumbersAndMetrics) {
  struct Case {
    std::span<const std::uint8_t> image;
    int number;
    const char* name;
    int cap, descender;
  };
  const Case cases[] = {{fonts::TriplexImage(), 1, "TRIP", 24, 7},
                        {fonts::SmallImage(), 2, "LITT", 7, 2},
                        {fonts::SansSerifImage(), 3, "SANS", 25, 7},
                        {fonts::EuroImage(), 9, "EURO", 45, 10}};
  for (const Case& c : cases) {
    const std::optional<StrokeFont> font = StrokeFont::FromImage(c.image);
    ASSERT_TRUE(font) << c.name;
    EXPECT_EQ(font->Number(), c.number);
    EXPECT_EQ(font->FileName(), c.name);
    EXPECT_EQ(StrokeFont::NameInImage(c.image), c.name);
    EXPECT_EQ(font->DesignCapHeight(), c.cap);
    EXPECT_EQ(font->DesignDescender(), c.descender);
    EXPECT_TRUE(font->Glyph(' ').empty());
    for (int code = 33; code <= 254; ++code) {
      EXPECT_FALSE(font->Glyph(static_cast<std::uint8_t>(code)).empty())
          << c.name << " code " << code;
      EXPECT_GT(font->Advance(static_cast<std::uint8_t>(code)), 0) << c.name << " code " << code;
    }
    for (int code : {0, 9, 31, 255}) {
      EXPECT_TRUE(font->Glyph(static_cast<std::uint8_t>(code)).empty());
      EXPECT_EQ(font->Advance(static_cast<std::uint8_t>(code)), font->Advance(' '));
    }
  }
}

// The length must match exactly: an image one byte short is refused, and so is one with a byte
// added. NameInImage needs less. It answers LITT once the four name bytes are there and falls back
// to FONT before that.
TEST(FontImage, EveryTruncatedImageIsRefused) {
  const std::vector<std::uint8_t> image = Bytes(fonts::SmallImage());
  for (std::size_t length = 0; length < image.size(); ++length) {
    const std::span<const std::uint8_t> prefix(image.data(), length);
    ASSERT_FALSE(StrokeFont::FromImage(prefix)) << length;
    EXPECT_EQ(StrokeFont::NameInImage(prefix), length >= format::kNameAt + 4 ? "LITT" : "FONT")
        << length;
  }
  std::vector<std::uint8_t> longer = image;
  longer.push_back(0);
  EXPECT_FALSE(StrokeFont::FromImage(longer));
}

// Offset of the stroke data of one code, and of its end command.
std::size_t GlyphData(const std::vector<std::uint8_t>& image, int code) {
  // Entries are counted from kFirstCode, so the code must not lie below it. The first two bytes of
  // an entry are an offset from kDataAt, low byte first: 0x34 0x12 means 0x1234.
  const std::size_t entry =
      format::kTableAt + static_cast<std::size_t>(code - format::kFirstCode) * format::kEntrySize;
  return format::kDataAt + (image[entry] | (image[entry + 1] << 8U));
}
// Stroke data comes in pairs of bytes. Steps of two keep the walk on pair boundaries, where a step
// of one could take a y and the next x for a command. The end command is the loop's one stop, so
// pass an intact image.
std::size_t GlyphEnd(const std::vector<std::uint8_t>& image, int code) {
  std::size_t at = GlyphData(image, code);
  while (!(static_cast<std::int8_t>(image[at]) == format::kCommand &&
           static_cast<std::int8_t>(image[at + 1]) == format::kGlyphEnd)) {
    at += 2;
  }
  return at;
}

TEST(FontImage, DamagedHeadersTablesAndStrokeDataAreRefused) {
  const std::vector<std::uint8_t> good = Bytes(fonts::SmallImage());
  // Table entry of the last code. Its byte 1 is the high half of the offset, so 0xFF there makes
  // the offset at least 0xFF00, or 65280.
  const std::size_t lastCode = format::kTableAt + (format::kGlyphCount - 1) * format::kEntrySize;
  struct Case {
    const char* what;
    std::size_t at;
    int value;
  };
  // Each case but the box changes a single byte of a fresh copy, so a refusal is due to that byte.
  // Flipping the lowest bit of the data size gives a wrong value whatever the size is.
  const Case cases[] = {
      {"magic", 0, 'X'},
      {"version", format::kVersionAt, 2},
      {"font number 0", format::kNumberAt, 0},
      {"font number 11", format::kNumberAt, 11},
      {"name in small letters", format::kNameAt, 'l'},
      {"cap height 0", format::kCapPixelsAt, 0},
      {"cap units 0", format::kCapUnitsAt, 0},
      {"descender units 0", format::kDescenderUnitsAt, 0},
      {"width denominator 0", format::kWidthDenominatorAt, 0},
      {"first code", format::kFirstCodeAt, 33},
      {"last code", format::kLastCodeAt, 255},
      {"data size", format::kDataSizeAt, good[format::kDataSizeAt] ^ 1},
      {"offset past the data", lastCode + 1, 0xFF},
      {"reserved byte", lastCode + 3, 1},
      {"end command of the last glyph", GlyphEnd(good, 254) + 1, format::kPenUp},
      {"unknown command", GlyphEnd(good, 'A') + 1, 7},
      {"point at y -128", GlyphData(good, 'A') + 1, 0x80},
      {"box without its corners", GlyphEnd(good, 'A') - 2, format::kCommand},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> image = good;
    image[c.at] = static_cast<std::uint8_t>(c.value);
    // This case needs two bytes: the pair before A's end command becomes a filled-box command, so
    // the end follows it at once with no corner points between.
    if (std::string_view(c.what) == "box without its corners") image[c.at + 1] = format::kFilledBox;
    EXPECT_FALSE(StrokeFont::FromImage(image)) << c.what;
    EXPECT_EQ(StrokeFont::NameInImage(image),
              std::string_view(c.what) == "name in small letters" ? "FONT" : "LITT")
        << c.what;
  }
}

// A small image may not ask for much drawing: glyphs that several codes share are read once,
// and the points, line lengths and box areas of a glyph and the points of all codes are bounded.
TEST(FontImage, ImagesThatWouldCostTooMuchToDrawAreRefused) {
  constexpr std::size_t kPoints = StrokeFont::kMaxGlyphPoints;
  constexpr int kAll = format::kGlyphCount;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> strokes;
    // How many codes, from the blank on, share the one glyph.
    int sharing;
    bool accepted;
  };
  // Accepted and refused cases stand on both sides of a bound. Points join into one line fewer,
  // hence 28 points for 27 lines. For shared glyphs the sum over the codes counts: kAll times 110
  // points passes, kAll times 115 does not.
  const Case cases[] = {
      {"a glyph at the point bound", Zigzag(kPoints), 1, true},
      {"a glyph over the point bound", Zigzag(kPoints + 1), 1, false},
      {"27 lines of 100 units", Zigzag(28, 99), 1, true},
      {"28 lines of 100 units", Zigzag(29, 99), 1, false},
      {"a square of 100 units", Squares(1, 100), 1, true},
      {"two squares of 100 units", Squares(2, 100), 1, false},
      {"a glyph all codes share, within the font bound", Zigzag(110), kAll, true},
      {"a glyph all codes share, over the font bound", Zigzag(115), kAll, false},
      {"64 KiB: all codes at one glyph of 32 000 points", Zigzag(32000), kAll, false},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> image =
        CraftedFontImage(fonts::SmallImage(), c.strokes, c.sharing);
    const std::optional<StrokeFont> font = StrokeFont::FromImage(image);
    ASSERT_EQ(font.has_value(), c.accepted) << c.what;
    if (!font) continue;
    EXPECT_GT(font->Glyph(' ').size(), 1U) << c.what;
    // The first sharing code is 32, so the last is 31 + sharing. Equal data pointers show that
    // both use one stored glyph.
    EXPECT_EQ(font->Glyph(' ').data(),
              font->Glyph(static_cast<std::uint8_t>(31 + c.sharing)).data())
        << c.what << ": shared, not copied";
  }
}

// Takes the strokes of every glyph drawn, unclipped, into a canvas of the screen plus margins.
class StrokeCanvas : public TextProbe {
 public:
  // Building the object installs it as the text probe and destroying it removes the probe. Keep
  // one alive at a time, around the DrawText calls it is to see: with two, the first destroyed
  // would leave the other without its registration.
  StrokeCanvas(int width, int height) {
    canvas_.width = width + 2 * kMargin;
    canvas_.height = height + 2 * kMargin;
    canvas_.pixels.assign(static_cast<std::size_t>(canvas_.width) * canvas_.height, 0);
    SetTextProbe(this);
  }
  ~StrokeCanvas() override { SetTextProbe(nullptr); }
  void NewScreen(int, int) override {}
  host::FrameBuffer& Canvas() override { return canvas_; }
  void Glyph(const GlyphDrawn&) override {}
  // The strokes' pixel at (x, y) of the screen.
  std::uint8_t At(int x, int y) const { return canvas_.At(x + kMargin, y + kMargin); }

 private:
  host::FrameBuffer canvas_;
};

// Random damage may leave a valid image. One that is accepted draws its text as the strokes of
// its glyphs clipped at the frame's edges, and writes nothing beyond the frame (the bytes after
// its last row are looked at; before its first the sanitizer build looks).
TEST(FontImage, RandomlyDamagedImagesAreRefusedOrDrawTheirStrokesInsideTheFrame) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  constexpr std::size_t kBeyond = 64 * 1024;
  std::mt19937 random(4711);
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  int refused = 0;
  int accepted = 0;
  for (std::span<const std::uint8_t> original : {fonts::SmallImage(), fonts::EuroImage()}) {
    const std::vector<std::uint8_t> good = Bytes(original);
    std::uniform_int_distribution<std::size_t> position(0, good.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int trial = 0; trial < 300; ++trial) {
      std::vector<std::uint8_t> image = good;
      // Replaces one to three bytes. A position may come up twice and a byte may get the value it
      // had, so an unchanged image is possible too.
      for (int k = 0; k < 1 + trial % 3; ++k)
        image[position(random)] = static_cast<std::uint8_t>(byte(random));
      const std::optional<StrokeFont> font = StrokeFont::FromImage(image);
      if (!font) {
        ++refused;
        continue;
      }
      ++accepted;
      host::FrameBuffer frame;
      frame.width = kWidth;
      frame.height = kHeight;
      // The buffer is longer than the frame, so a write past the last row lands in memory the test
      // owns and can be found afterwards.
      frame.pixels.assign(static_cast<std::size_t>(kWidth) * kHeight + kBeyond, 0);
      // Must exist before the first DrawText, or its canvas would lack strokes that the frame has.
      // A new one for each trial starts dark, as the frame does.
      const StrokeCanvas strokes(kWidth, kHeight);
      Raster raster(frame);
      // Across the left and right edges, the top and the bottom; turned across both.
      for (const int y : {-20, 100, 460}) DrawText(raster, Style(10), &*font, -50, y, all, 15);
      DrawText(raster, Style(10, kVerticalText), &*font, 300, -2000, all, 15);
      DrawText(raster, Style(4, kVerticalText), &*font, 620, -1000, all, 15);
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        // Compares lit with dark, not colours, and counts the differences over the 307200 pixels
        // so that a bad trial is reported once.
        for (int x = 0; x < kWidth; ++x) wrong += (frame.At(x, y) != 0) != (strokes.At(x, y) != 0);
      }
      EXPECT_EQ(wrong, 0) << "trial " << trial << ": pixels not those of the strokes";
      const auto after = frame.pixels.begin() + kWidth * kHeight;
      EXPECT_TRUE(std::all_of(after, frame.pixels.end(), [](std::uint8_t p) { return p == 0; }))
          << "trial " << trial << ": written beyond the frame";
    }
  }
  // Both ways are taken.
  EXPECT_GT(refused, 100);
  // There are 600 trials. The counts can differ between standard libraries, since
  // uniform_int_distribution is free to turn the same engine output into other numbers.
  EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace kernel::testing
