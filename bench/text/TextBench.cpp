// Text drawing beside the cheapest full-screen operation: 1000 lines of the small font at size 6
// on a 640 x 480 frame, against writing the whole frame buffer once (memset). The ratio is
// printed after the table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/fonts/FontImages.h"
#include "platform/host/Screen.h"
#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextDrawing.h"

namespace {

host::FrameBuffer Frame640x480() {
  host::FrameBuffer frame;
  frame.width = 640;
  frame.height = 480;
  frame.pixels.assign(640 * 480, 0);
  return frame;
}

void Baseline(benchmark::State& state) {
  host::FrameBuffer frame = Frame640x480();
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(frame.pixels.data(), ++value & 0x0F, frame.pixels.size());
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}

void SmallFontLines(benchmark::State& state) {
  host::FrameBuffer frame = Frame640x480();
  const kernel::StrokeFont font = kernel::StrokeFont::FromImage(fonts::SmallImage()).value();
  kernel::TextStyle style;
  style.font = 2;
  style.size = 6;
  // A help-screen line of 68 characters, umlauts included (CP437).
  const std::string line =
      "Die Bilder bis zu einer Aufl\x94sung von 640x480 Pixel m\x81ssen von allen";
  kernel::TextCaches caches;  // as the kernel keeps them for the font
  for (auto _ : state) {
    kernel::Raster raster(frame);
    for (int i = 0; i < 1000; ++i) {
      kernel::DrawText(raster, style, &font, 10, (i * 15) % 465, line,
                       static_cast<std::uint8_t>(1 + i % 15), &caches);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(Baseline)->Name("text/baseline memset 640x480")->Unit(benchmark::kMicrosecond);
BENCHMARK(SmallFontLines)->Name("text/1000 lines LITT size 6")->Unit(benchmark::kMicrosecond);
