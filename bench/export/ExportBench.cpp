// Time of exporting every picture of the three programs (vgatest, svga 4 5 6 7,
// huepix 1 2 3 4 5 6 6), beside one headless run that draws one 1280 x 1024 picture and writes
// its shot; and the three exports with their files encoded on 4 worker threads beside the same
// on one (the ratio printed is the time on 4 over the time on 1).
#include <benchmark/benchmark.h>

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

// The three exports through ExportPictures itself, with this many workers.
void ExportAllThreeOn(benchmark::State& state) {
  const auto workers = static_cast<int>(state.range(0));
  for (auto _ : state) {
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
        state.SkipWithError("export failed");
      }
    }
  }
}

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
