// The screens and the colour chart in the seven modes of "huepix 1 2 3 4 5 6 6", and in the
// free-format mode 26 on a 3840 x 2160 panel, against a memset of their frame, measured
// alternately (bench/common/FrameRatio.h).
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

constexpr double kPicture = 10;
constexpr std::int16_t kFreeFormat = 26;
constexpr host::PictureSize kPanel{3840, 2160};

void Screen(const std::string& name, void (H::*picture)(), std::int16_t mode = 0) {
  bench::RegisterPicture("huepix", name, [=](benchmark::State& state) {
    Program p;
    p.host.freeFormat = kPanel;  // the size mode 26 opens at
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
  Screen("F3 ColourChartPicture (mode 26)", &H::ColourChartPicture, kFreeFormat);
  return true;
}();

}  // namespace
