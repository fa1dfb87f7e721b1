// Drawing costs of the kernel at 1280 x 1024 against a memset of the frame, measured
// alternately (bench/common/FrameRatio.h), and 10 000 lines beside writing the frame once.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/common/FrameRatio.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"

namespace {

// Opens graphics once per benchmark, outside the timed loop. The driver must be installed and
// registered before InitGraph, where driver 0 asks for detection and the installed function
// answers with mode 6.
struct OpenKernel {
  OpenKernel() {
    kernel.InstallUserDriver("VGA256", [] { return std::int16_t{6}; });  // 1280 x 1024
    kernel.RegisterBGIdriver(kernel::Vga256Driver());
    std::int16_t driver = 0;
    std::int16_t mode = 0;
    kernel.InitGraph(driver, mode, "");
  }
  // The kernel is built from references to screen and host, so both must stay declared before it.
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
};

void Baseline(benchmark::State& state) {
  OpenKernel k;
  auto& pixels = k.screen.graphics.pixels;
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
  }
}

// The fills build on the frame they find, so the baseline writes a buffer beside it.
void WholeScreenFill(benchmark::State& state) {
  OpenKernel k;
  int colour = 0;
  bench::MeasureAgainstFrameWrite(
      state, k.screen.graphics, 3,
      [&] {
        // The colour runs through 0 to 199 and so never equals the border colour 255. No earlier
        // fill can therefore stop the next one, and each covers the whole screen.
        k.kernel.SetFillStyle(kernel::kSolidFill, ++colour % 200);
        k.kernel.FloodFill(640, 512, 255);
      },
      bench::Baseline::BufferBeside);
}

void Grid256Fills(benchmark::State& state) {
  OpenKernel k;
  k.kernel.SetColor(15);
  // Fifteen lines each way divide the frame into 16 x 16 cells of 80 x 64 pixels.
  for (int i = 1; i < 16; ++i) {
    k.kernel.Line(i * 80, 0, i * 80, 1023);
    k.kernel.Line(0, i * 64, 1279, i * 64);
  }
  bench::MeasureAgainstFrameWrite(
      state, k.screen.graphics, 5,
      [&] {
        for (int r = 0; r < 16; ++r) {
          for (int c = 0; c < 16; ++c) {
            k.kernel.SetFillStyle(kernel::kSolidFill, 255 - 16 * r - c);
            // The seed lies 6 pixels left of the cell's right edge and 5 below its top, clear of
            // the lines: (74, 5) in the first cell, (1274, 965) in the last.
            k.kernel.FloodFill((c + 1) * 80 - 6, 5 + r * 64, 15);
          }
        }
      },
      bench::Baseline::BufferBeside);
}

void TenThousandLines(benchmark::State& state) {
  OpenKernel k;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      // Both ends stay inside the frame, and every iteration repeats the same lines: i = 1 draws
      // from (37, 91) to (1188, 37).
      const int x = (i * 37) % 1280;
      const int y = (i * 91) % 1024;
      k.kernel.Line(x, y, 1279 - y, x % 1024);
    }
    benchmark::DoNotOptimize(k.screen.graphics.pixels.data());
  }
}

BENCHMARK(Baseline)->Name("kernel/baseline memset 1280x1024");
// Manual time is needed because MeasureAgainstFrameWrite reports the drawing's share itself.
// Without a slash in the name, RatioMain leaves the fills out of the group ratios.
BENCHMARK(WholeScreenFill)->Name("kernel FloodFill of the whole screen")->UseManualTime();
BENCHMARK(Grid256Fills)->Name("kernel FloodFill of 256 grid cells")->UseManualTime();
BENCHMARK(TenThousandLines)->Name("kernel/10000 lines");

}  // namespace
