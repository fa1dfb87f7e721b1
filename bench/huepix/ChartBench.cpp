// The screens and the colour chart in the seven modes of "huepix 1 2 3 4 5 6 6", and in the
// free-format mode 26 on panels of 3840 x 2160 and 7680 x 4320, against a memset of their frame,
// measured alternately (bench/common/FrameRatio.h).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/FrameRatio.h"
#include "graphics/GraphicsProgram.h"
#include "huepix/HuePix.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"

namespace {

struct Program {
  Program() {
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    program.ModeSlots = {1, 2, 3, 4, 5, 6, 6};
  }
  // Screens that wait for a key end here, once drawn: there are no keys.
  void Draw(void (huepix::HuePix::*picture)()) {
    try {
      (program.*picture)();
    } catch (const console::ProgramExit&) {
    }
  }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, console::ConsoleSetup{}};
  huepix::HuePix program{kernel, console};
};

using H = huepix::HuePix;

constexpr double kPicture = bench::kPictureTarget;
constexpr std::int16_t kFreeFormat = 26;

// `panel`: the size mode 26 opens at.
void Screen(const std::string& name, void (H::*picture)(), std::int16_t mode = 0,
            host::PictureSize panel = {3840, 2160}) {
  bench::RegisterPicture("huepix", name, [=](benchmark::State& state) {
    Program p;
    p.host.freeFormat = panel;
    bench::MeasureAgainstFrameWrite(state, p.screen.graphics, kPicture, [&] {
      if (mode != 0) p.program.RequestedMode = mode;
      p.Draw(picture);
    });
  });
}

const bool kRegistered = [] {
  Screen("Start MainMenu", &H::MainMenu);
  Screen("F1 HelpScreen", &H::HelpScreen);
  Screen("F2 ModeListScreen (page 1)", &H::ModeListScreen);
  for (std::int16_t mode = 1; mode <= 6; ++mode) {
    Screen(
        "F" + std::to_string(mode + 2) + " ColourChartPicture (mode " + std::to_string(mode) + ")",
        &H::ColourChartPicture, mode);
  }
  Screen("F10 InfoScreen", &H::InfoScreen);
  for (const host::PictureSize panel : {host::PictureSize{3840, 2160}, {7680, 4320}})
    Screen("F3 ColourChartPicture (mode 26)", &H::ColourChartPicture, kFreeFormat, panel);
  return true;
}();

}  // namespace
