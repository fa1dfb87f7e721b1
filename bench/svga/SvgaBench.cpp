// Draw time of each raster picture at its resolution beside writing its frame buffer once, and
// time and memory of long key runs beside a short one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>
#include <random>
#include <string>

#include "platform/console/Console.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "platform/launcher/run/HeadlessRun.h"
#include "svga/Svga.h"

namespace {

struct Program {
  Program() {
    kernel.RegisterBGIfont(graphics::TriplexFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
    svga.ResolutionModes = {1, 2, 3, 4, 5, 6, 7};
  }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, {}};
  svga::Svga svga{kernel, console};
};

void Baseline(benchmark::State& state, void (svga::Svga::*picture)()) {
  Program program;
  (program.svga.*picture)();
  auto& pixels = program.screen.graphics.pixels;
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

void Draw(benchmark::State& state, void (svga::Svga::*picture)()) {
  Program program;
  for (auto _ : state) {
    (program.svga.*picture)();
    benchmark::DoNotOptimize(program.screen.graphics.pixels.data());
  }
}

#define RASTER_BENCH(Card)                                                                \
  BENCHMARK_CAPTURE(Baseline, Card, &svga::Svga::Card##Picture)->Name(#Card "/baseline"); \
  BENCHMARK_CAPTURE(Draw, Card, &svga::Svga::Card##Picture)->Name(#Card "/draw")

RASTER_BENCH(Raster320x200);
RASTER_BENCH(Raster640x200);
RASTER_BENCH(Raster640x350);
RASTER_BENCH(Raster640x480);
RASTER_BENCH(Raster800x600);
RASTER_BENCH(Raster1024x768);
RASTER_BENCH(Raster1280x1024);

// Random keys of the key table that neither end the run nor leave the menu by Esc.
std::string KeyScript(int keys) {
  static const char* const kTokens[] = {"F1", "F3",  "F4", "F5",   "F6",   "F7",    "F8",
                                        "F9", "F10", "Up", "Down", "Left", "Right", "a"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kTokens) - 1);
  std::string script = "--keys=";
  for (int k = 0; k < keys; ++k) {
    if (k % 10 == 0) script += "wait=30 ";
    script += kTokens[pick(random)];
    script += ' ';
  }
  return script;
}

long MaxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

launcher::RunResult RunKeys(const std::string& script) {
  return launcher::RunHeadless(
      {script, "4", "51", "53", "54"},
      [](kernel::Kernel& kernel, console::Console& console) { svga::Svga(kernel, console).Run(); });
}

// One untimed run first, so that the peak memory afterwards shows only what the timed runs
// add: a program that kept memory per key would raise it.
void KeyRun(benchmark::State& state) {
  const std::string script = KeyScript(static_cast<int>(state.range(0)));
  RunKeys(script);
  const long before = MaxResidentKb();
  for (auto _ : state) {
    const launcher::RunResult run = RunKeys(script);
    benchmark::DoNotOptimize(run.exitCode);
  }
  state.counters["keys"] = static_cast<double>(state.range(0));
  state.counters["maxrss_growth_kB"] = static_cast<double>(MaxResidentKb() - before);
}

BENCHMARK(KeyRun)->Name("KeyRun/baseline")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyRun)
    ->Name("KeyRun/keys_100000")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
