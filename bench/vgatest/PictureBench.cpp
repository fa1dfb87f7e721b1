// The time to draw each picture headless, beside writing the frame buffer of its mode once.
#include <benchmark/benchmark.h>

#include <cstring>

#include "graphics/GraphicsProgram.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "vgatest/VgaTest.h"

namespace {

// The program on a kernel and console of its own, with its fonts registered as at the start.
// Without a key script the running pictures end after one pass, when they ask for a key.
struct Program {
  Program() {
    kernel.RegisterBGIfont(graphics::SansSerifFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
  }
  void Draw(void (vgatest::VgaTest::*picture)()) {
    try {
      (program.*picture)();
    } catch (const console::ProgramExit&) {
    }
  }
  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, {}};
  vgatest::VgaTest program{kernel, console, vgatest::EnglishTexts()};
};

void DrawPicture(benchmark::State& state, void (vgatest::VgaTest::*picture)()) {
  Program p;
  for (auto _ : state) {
    p.Draw(picture);
    benchmark::DoNotOptimize(p.screen.graphics.pixels.data());
  }
}

void WriteFrameOnce(benchmark::State& state, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size());
    benchmark::DoNotOptimize(pixels.data());
  }
}

using V = vgatest::VgaTest;

#define VGATEST_PICTURE(group, key, name) \
  BENCHMARK_CAPTURE(DrawPicture, name, &V::name)->Name(group "/" key " " #name)

BENCHMARK_CAPTURE(WriteFrameOnce, 640x480, 640, 480)->Name("640x480/baseline write frame once");
VGATEST_PICTURE("640x480", "Alt+F9", StartPicture);
VGATEST_PICTURE("640x480", "F1", HelpPicture);
VGATEST_PICTURE("640x480", "Space", MenuPicture);
VGATEST_PICTURE("640x480", "Alt+F10", InfoPicture);
VGATEST_PICTURE("640x480", "F2", GreyScalePicture);
VGATEST_PICTURE("640x480", "F4", CrosshatchPicture);
VGATEST_PICTURE("640x480", "F5", JumpSignalPicture);
VGATEST_PICTURE("640x480", "F6", WhiteLevelsPicture);
VGATEST_PICTURE("640x480", "F7", DarkScreenPicture);
VGATEST_PICTURE("640x480", "F8", HighVoltagePicture);
VGATEST_PICTURE("640x480", "Alt+F6", GreenFieldPicture);
VGATEST_PICTURE("640x480", "Alt+F7", RedFieldPicture);
VGATEST_PICTURE("640x480", "Alt+F8", BlueFieldPicture);
VGATEST_PICTURE("640x480", "Alt+B (one pass)", RunningBarPicture);
VGATEST_PICTURE("640x480", "F9", CircleFramePicture);
VGATEST_PICTURE("640x480", "F10", GridCirclePicture);
VGATEST_PICTURE("640x480", "Alt+F1", GridPicture);
VGATEST_PICTURE("640x480", "Alt+F2", PixelPicture);
VGATEST_PICTURE("640x480", "Alt+F3", CombiPicture);
VGATEST_PICTURE("640x480", "Alt+F4", HorizontalColourBarsPicture);
VGATEST_PICTURE("640x480", "Alt+F5", VerticalColourBarsPicture);
VGATEST_PICTURE("640x480", "Alt+2", SixteenColourBarsPicture);
VGATEST_PICTURE("640x480", "Alt+1", BurstPicture);
VGATEST_PICTURE("640x480", "Alt+M", MultiburstPicture);
VGATEST_PICTURE("640x480", "Alt+6", Resolution640x480Picture);
VGATEST_PICTURE("640x480", "Alt+E (text screen)", LetterEPicture);
VGATEST_PICTURE("640x480", "Alt+H (text screen)", LetterHPicture);

BENCHMARK_CAPTURE(WriteFrameOnce, 320x200, 320, 200)->Name("320x200/baseline write frame once");
VGATEST_PICTURE("320x200", "F3 (one level)", BrightnessPicture);
VGATEST_PICTURE("320x200", "Alt+3", Resolution320x200Picture);

BENCHMARK_CAPTURE(WriteFrameOnce, 640x200, 640, 200)->Name("640x200/baseline write frame once");
VGATEST_PICTURE("640x200", "Alt+4", Resolution640x200Picture);

BENCHMARK_CAPTURE(WriteFrameOnce, 640x350, 640, 350)->Name("640x350/baseline write frame once");
VGATEST_PICTURE("640x350", "Alt+5", Resolution640x350Picture);

}  // namespace
