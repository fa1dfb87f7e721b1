// The free-format modes on a 3840 x 2160 panel: huepix's chart (mode 26) and svga's ten colour
// pictures (mode 20), each beside a memset of the 8-bit frame of that size (target 10 x).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "graphics/GraphicsProgram.h"
#include "huepix/HuePix.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "svga/Svga.h"

namespace {

constexpr host::PictureSize kPanel{3840, 2160};

struct Panel {
  Panel() { host.freeFormat = kPanel; }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, console::ConsoleSetup{}};
};

struct Chart : Panel {
  Chart() {
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    program.RequestedMode = 26;
  }
  huepix::HuePix program{kernel, console};
};

struct ColourPictures : Panel {
  ColourPictures() {
    kernel.RegisterBGIfont(graphics::TriplexFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
    program.RequestedMode = 20;
    program.CentreGridPicture();  // the fields only clear the screen of the mode in use
  }
  svga::Svga program{kernel, console};
};

void Baseline(benchmark::State& state) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kPanel.width) *
                                  static_cast<std::size_t>(kPanel.height));
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(frame.data(), ++value, frame.size());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Baseline)->Name("panel/baseline memset of the 3840x2160 frame");

void ColourChart(benchmark::State& state) {
  Chart chart;
  for (auto _ : state) {
    chart.program.ColourChartPicture();
    benchmark::DoNotOptimize(chart.screen.graphics.pixels.data());
  }
}
BENCHMARK(ColourChart)->Name("panel/huepix ColourChartPicture mode 26 (target 10x)");

void ColourPicture(benchmark::State& state, void (svga::Svga::*picture)()) {
  ColourPictures pictures;
  for (auto _ : state) {
    try {
      (pictures.program.*picture)();
    } catch (const console::ProgramExit&) {
      // The running lines end after their first pass: there are no keys.
    }
    benchmark::DoNotOptimize(pictures.screen.graphics.pixels.data());
  }
}

#define COLOUR_PICTURE(Kind)                                         \
  BENCHMARK_CAPTURE(ColourPicture, Kind, &svga::Svga::Kind##Picture) \
      ->Name("panel/svga " #Kind "Picture mode 20 (target 10x)")

COLOUR_PICTURE(CentreGrid);
COLOUR_PICTURE(RunningLines);
COLOUR_PICTURE(ColourBars);
COLOUR_PICTURE(LineGroups);
COLOUR_PICTURE(DotGrid);
COLOUR_PICTURE(GreySteps);
COLOUR_PICTURE(RedField);
COLOUR_PICTURE(GreenField);
COLOUR_PICTURE(BlueField);
COLOUR_PICTURE(WhiteField);

}  // namespace
