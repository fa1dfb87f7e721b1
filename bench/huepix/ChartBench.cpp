// The colour chart's drawing time at 1280 x 1024 beside writing the frame buffer once.
#include <benchmark/benchmark.h>

#include <cstring>

#include "graphics/GraphicsProgram.h"
#include "huepix/HuePix.h"
#include "platform/console/Console.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"

namespace {

struct ChartProgram {
  ChartProgram() {
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    program.RequestedMode = 6;  // 1280 x 1024
    program.ColourChartPicture();
  }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, console::ConsoleSetup{}};
  huepix::HuePix program{kernel, console};
};

void Baseline(benchmark::State& state) {
  ChartProgram chart;
  auto& pixels = chart.screen.graphics.pixels;
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
  }
}

void ColourChart(benchmark::State& state) {
  ChartProgram chart;
  for (auto _ : state) {
    chart.program.ColourChartPicture();
    benchmark::DoNotOptimize(chart.screen.graphics.pixels.data());
  }
}

BENCHMARK(Baseline)->Name("chart/baseline memset 1280x1024");
BENCHMARK(ColourChart)->Name("chart/ColourChartPicture 1280x1024, 256 fills (target 10x)");

}  // namespace
