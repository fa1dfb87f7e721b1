// Text drawing against the cheapest full-screen operation: 1000 lines of the small font at
// size 6 on a 640 x 480 frame, beside writing the whole frame buffer once (memset). Prints the
// ratio of the two, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/fonts/FontImages.h"
#include "platform/host/Screen.h"
#include "platform/kernel/Raster.h"
#include "platform/kernel/StrokeFont.h"
#include "platform/kernel/TextDrawing.h"

namespace {

constexpr int kLines = 1000;
const char* const kTextsName = "SmallFontLines";
const char* const kMemsetName = "FrameMemset";

host::FrameBuffer Frame640x480() {
  host::FrameBuffer frame;
  frame.width = 640;
  frame.height = 480;
  frame.pixels.assign(640 * 480, 0);
  return frame;
}

void SmallFontLines(benchmark::State& state) {
  host::FrameBuffer frame = Frame640x480();
  const kernel::StrokeFont font = kernel::StrokeFont::FromImage(fonts::SmallImage()).value();
  kernel::TextStyle style;
  style.font = 2;
  style.size = 6;
  // A help-screen line of 68 characters, umlauts and all (CP437).
  const std::string line =
      "Die Bilder bis zu einer Aufl\x94sung von 640x480 Pixel m\x81ssen von allen";
  for (auto _ : state) {
    kernel::Raster raster(frame);
    for (int i = 0; i < kLines; ++i) {
      kernel::DrawText(raster, style, &font, 10, (i * 15) % 465, line,
                       static_cast<std::uint8_t>(1 + i % 15));
    }
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SmallFontLines)->Name(kTextsName)->Unit(benchmark::kMicrosecond);

void FrameMemset(benchmark::State& state) {
  host::FrameBuffer frame = Frame640x480();
  int colour = 0;
  for (auto _ : state) {
    std::memset(frame.pixels.data(), ++colour & 0x0F, frame.pixels.size());
    benchmark::DoNotOptimize(frame.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameMemset)->Name(kMemsetName)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every benchmark run for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto texts = reporter.times.find(kTextsName);
  const auto memset = reporter.times.find(kMemsetName);
  if (texts != reporter.times.end() && memset != reporter.times.end() && memset->second > 0) {
    std::printf(
        "%d lines of LITT size 6 take %.0f times as long as one memset of the 640 x 480 frame\n",
        kLines, texts->second / memset->second);
  }
  benchmark::Shutdown();
  return 0;
}
