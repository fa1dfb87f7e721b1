// Time of exporting every picture of the three programs (vgatest, svga 4 5 6 7,
// huepix 1 2 3 4 5 6 6), beside one headless run that draws one 1280 x 1024 picture and writes
// its shot; and the three exports on 4 worker threads beside the same on one: as two
// benchmarks (the ratio printed is the time on 4 over the time on 1), and interleaved in one
// (its x_faster counter: the time on 1 over the time on 4, median of the iterations). Measure on 4
// cores: taskset -c 0-3 bench_export --benchmark_filter=workers
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "huepix/HuePix.h"
#include "huepix/PictureCatalogue.h"
#include "platform/export/ExportPictures.h"
#include "platform/host/testing/TempFolder.h"
#include "platform/launcher/RunProgram.h"
#include "svga/PictureCatalogue.h"
#include "svga/Svga.h"
#include "vgatest/PictureCatalogue.h"
#include "vgatest/VgaTest.h"

namespace {

struct Program {
  launcher::ProgramInfo info;
  launcher::ProgramBody body;
  std::vector<std::string> words;
};

const std::vector<Program>& Programs() {
  static const std::vector<Program> programs = {
      {{"vgatest", "", vgatest::PictureCatalogue},
       [](kernel::Kernel& k, console::Console& c) {
         vgatest::VgaTest(k, c, vgatest::EnglishTexts()).Run();
       },
       {}},
      {{"svga", "", svga::PictureCatalogue},
       [](kernel::Kernel& k, console::Console& c) { svga::Svga(k, c).Run(); },
       {"4", "5", "6", "7"}},
      {{"huepix", "", huepix::PictureCatalogue},
       [](kernel::Kernel& k, console::Console& c) { huepix::HuePix(k, c).Run(); },
       {"1", "2", "3", "4", "5", "6", "6"}},
  };
  return programs;
}

int Run(const Program& program, std::vector<std::string> args) {
  args.insert(args.end(), program.words.begin(), program.words.end());
  std::ostringstream out;
  std::ostringstream err;
  return launcher::RunProgram(args, program.info, program.body, out, err);
}

void Baseline(benchmark::State& state) {
  const host::testing::TempFolder folder;
  const Program& huepix = Programs()[2];
  for (auto _ : state) {
    Run(huepix, {"--headless", "--keys=F8", "--shots=" + folder.Path().string()});
  }
}

void ExportProgram(benchmark::State& state, std::size_t index) {
  const Program& program = Programs()[index];
  for (auto _ : state) {
    const host::testing::TempFolder folder;
    if (Run(program, {"--export=" + folder.Path().string(), "--quiet"}) != 0) {
      state.SkipWithError("export failed");
    }
  }
}

void ExportAllThree(benchmark::State& state) {
  for (auto _ : state) {
    const host::testing::TempFolder folder;
    for (const Program& program : Programs()) {
      if (Run(program, {"--export=" + folder.Path().string(), "--quiet"}) != 0) {
        state.SkipWithError("export failed");
      }
    }
  }
}

// The three exports through ExportPictures itself, on this many workers; false when one failed.
bool ExportThroughPool(int workers) {
  const host::testing::TempFolder folder;
  for (const Program& program : Programs()) {
    exporter::ExportSetup setup;
    setup.program = std::string(program.info.name);
    setup.words = program.words;
    setup.folder = folder.Path();
    setup.quiet = true;
    setup.workers = workers;
    std::ostringstream err;
    if (exporter::ExportPictures(setup, program.info.catalogue, program.body, err) != 0) {
      return false;
    }
  }
  return true;
}

void ExportAllThreeOn(benchmark::State& state) {
  const auto workers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!ExportThroughPool(workers)) state.SkipWithError("export failed");
  }
}

// The three exports on one worker and on 4, one after the other in every iteration, so that
// whatever disturbs the machine falls on both: how many times faster 4 workers are, as the
// median and the lowest of the iterations. The iteration time is that on 4 workers.
void OneAgainstFourWorkers(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> faster;
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool exported = ExportThroughPool(1);
    const auto onOne = Clock::now();
    if (!ExportThroughPool(4) || !exported) state.SkipWithError("export failed");
    const auto onFour = Clock::now();
    const double fourSeconds = std::chrono::duration<double>(onFour - onOne).count();
    faster.push_back(std::chrono::duration<double>(onOne - start).count() / fourSeconds);
    state.SetIterationTime(fourSeconds);
  }
  std::sort(faster.begin(), faster.end());
  state.counters["x_faster"] = faster[faster.size() / 2];
  state.counters["x_faster_min"] = faster.front();
  state.counters["target"] = 2.5;
}

BENCHMARK(OneAgainstFourWorkers)
    ->Name("4 workers against 1, interleaved")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK(ExportAllThreeOn)
    ->Name("workers/baseline all three on 1 worker")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ExportAllThreeOn)
    ->Name("workers/all three on 4 workers")
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(Baseline)->Name("export/baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportProgram, vgatest, 0)
    ->Name("export/vgatest")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExportProgram, svga, 1)
    ->Name("export/svga_4_5_6_7")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExportProgram, huepix, 2)
    ->Name("export/huepix_1_2_3_4_5_6_6")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ExportAllThree)
    ->Name("export/all_three")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
