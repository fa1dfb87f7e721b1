// Draw time of every screen and picture against a memset of its frame, measured alternately
// (bench/common/FrameRatio.h), the colour pictures at 640 x 480 and 1280 x 1024 and in the
// free-format mode 20 on panels of 3840 x 2160 and 7680 x 4320; and time and memory of long key
// runs beside a short one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <string>

#include "bench/common/FrameRatio.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "platform/run/HeadlessRun.h"
#include "svga/Svga.h"

namespace {

struct Program {
  Program() {
    kernel.RegisterBGIfont(graphics::TriplexFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
    svga.ResolutionModes = {1, 2, 3, 4, 5, 6, 7};
  }
  // Screens that wait for a key end here, once drawn: there are no keys.
  void Draw(void (svga::Svga::*picture)()) {
    try {
      (svga.*picture)();
    } catch (const console::ProgramExit&) {
    }
  }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, {}};
  svga::Svga svga{kernel, console};
};

using S = svga::Svga;

constexpr double kPicture = bench::kPictureTarget;
constexpr double kPlain = bench::kPlainTarget;  // colour bars, grey steps and fields

// `mode` is the VGA16 mode the colour pictures are drawn in, the free-format mode 20 at `panel`;
// the other screens open their own.
void Picture(const std::string& name, void (S::*picture)(), double target = kPicture,
             std::int16_t mode = 0, host::PictureSize panel = {3840, 2160}) {
  bench::RegisterPicture("svga", name, [=](benchmark::State& state) {
    Program program;
    program.host.freeFormat = panel;
    program.svga.RequestedMode = mode;
    // The fields only clear the screen of the mode in use: open it first.
    if (mode != 0) program.Draw(&S::CentreGridPicture);
    bench::MeasureAgainstFrameWrite(state, program.screen.graphics, target,
                                    [&] { program.Draw(picture); });
  });
}

struct ColourPicture {
  const char* name;
  void (S::*picture)();
  double target;
};

const bool kRegistered = [] {
  Picture("Start MainMenu", &S::MainMenu);
  Picture("F1 HelpScreen", &S::HelpScreen);
  Picture("F2 CardInfoScreen (page 1)", &S::CardInfoScreen);
  Picture("F3 Raster320x200Picture", &S::Raster320x200Picture);
  Picture("F4 Raster640x200Picture", &S::Raster640x200Picture);
  Picture("F5 Raster640x350Picture", &S::Raster640x350Picture);
  Picture("F6 Raster640x480Picture", &S::Raster640x480Picture);
  Picture("F7 Raster800x600Picture", &S::Raster800x600Picture);
  Picture("F8 Raster1024x768Picture", &S::Raster1024x768Picture);
  Picture("F9 Raster1280x1024Picture", &S::Raster1280x1024Picture);
  Picture("F10 InfoScreen", &S::InfoScreen);
  const ColourPicture colourPictures[] = {
      {"CentreGridPicture", &S::CentreGridPicture, kPicture},
      {"RunningLinesPicture (one pass)", &S::RunningLinesPicture, kPicture},
      {"ColourBarsPicture", &S::ColourBarsPicture, kPlain},
      {"LineGroupsPicture", &S::LineGroupsPicture, kPicture},
      {"DotGridPicture", &S::DotGridPicture, kPicture},
      {"GreyStepsPicture", &S::GreyStepsPicture, kPlain},
      {"RedFieldPicture", &S::RedFieldPicture, kPlain},
      {"GreenFieldPicture", &S::GreenFieldPicture, kPlain},
      {"BlueFieldPicture", &S::BlueFieldPicture, kPlain},
      {"WhiteFieldPicture", &S::WhiteFieldPicture, kPlain},
  };
  for (const std::int16_t mode : {std::int16_t{4}, std::int16_t{7}}) {
    int index = 0;
    for (const ColourPicture& colour : colourPictures) {
      ++index;
      Picture("Right x" + std::to_string(index) + " " + colour.name, colour.picture, colour.target,
              mode);
    }
  }
  // Mode 20 on panels.
  for (const host::PictureSize panel : {host::PictureSize{3840, 2160}, {7680, 4320}}) {
    int index = 0;
    for (const ColourPicture& colour : colourPictures) {
      ++index;
      Picture("Right x" + std::to_string(index) + " " + colour.name + " (mode 20)", colour.picture,
              colour.target, 20, panel);
    }
  }
  return true;
}();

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
