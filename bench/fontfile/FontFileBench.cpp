// What a font file that the kernel accepts can cost to draw, against the built-in TRIP at size
// 5: the start picture's line in the built-in font, and in a file whose every code is one
// glyph within the font's point bound; a line of the costliest built-in glyph (code 158), and
// of glyphs at the bounds of points, line length and box area. The ratios are printed after the
// table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/fonts/FontImages.h"
#include "platform/host/Screen.h"
#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextDrawing.h"
#include "platform/kernel/tests/CraftedFont.h"

namespace {

const std::string kLine = "This program supports a resolution";

void DrawLine(benchmark::State& state, const kernel::StrokeFont& font, const std::string& line) {
  host::FrameBuffer frame;
  frame.width = 640;
  frame.height = 480;
  frame.pixels.assign(640 * 480, 0);
  kernel::TextStyle style;
  style.font = 1;
  style.size = 5;
  kernel::TextCaches caches;  // as the kernel keeps them for the font
  for (auto _ : state) {
    kernel::Raster raster(frame);
    kernel::DrawText(raster, style, &font, 45, 385, line, 15, &caches);
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}

void BuiltIn(benchmark::State& state) {
  DrawLine(state, kernel::StrokeFont::FromImage(fonts::TriplexImage()).value(), kLine);
}

void BuiltInCostliest(benchmark::State& state) {
  DrawLine(state, kernel::StrokeFont::FromImage(fonts::TriplexImage()).value(),
           std::string(kLine.size(), '\x9E'));
}

void Crafted(benchmark::State& state, std::vector<std::uint8_t> strokes, int sharing) {
  const std::vector<std::uint8_t> image =
      kernel::testing::CraftedFontImage(fonts::TriplexImage(), std::move(strokes), sharing);
  DrawLine(state, kernel::StrokeFont::FromImage(image).value(),
           sharing > 1 ? kLine : std::string(kLine.size(), ' '));
}

void SharedGlyph(benchmark::State& state) { Crafted(state, kernel::testing::Zigzag(110), 223); }
void MostPoints(benchmark::State& state) {
  Crafted(state, kernel::testing::Zigzag(kernel::StrokeFont::kMaxGlyphPoints), 1);
}
void LongestLines(benchmark::State& state) { Crafted(state, kernel::testing::Zigzag(28, 99), 1); }
void LargestBoxes(benchmark::State& state) { Crafted(state, kernel::testing::Squares(1, 109), 1); }

}  // namespace

BENCHMARK(BuiltIn)->Name("fontfile/baseline built-in TRIP")->Unit(benchmark::kMicrosecond);
BENCHMARK(SharedGlyph)
    ->Name("fontfile/every code a glyph of 110 points")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BuiltInCostliest)->Name("fontfile/built-in code 158")->Unit(benchmark::kMicrosecond);
BENCHMARK(MostPoints)->Name("fontfile/glyph of 400 points")->Unit(benchmark::kMicrosecond);
BENCHMARK(LongestLines)
    ->Name("fontfile/glyph of 2700 units of lines")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestBoxes)
    ->Name("fontfile/glyph of 11881 square units of box")
    ->Unit(benchmark::kMicrosecond);
