// The time to draw each picture headless against a memset of its mode's frame, measured
// alternately (bench/common/FrameRatio.h).
#include <benchmark/benchmark.h>

#include "bench/common/FrameRatio.h"
#include "graphics/GraphicsProgram.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/TextScreenImage.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "vgatest/VgaTest.h"

namespace {

// The program on a kernel and console of its own, with its fonts registered as at the start.
// Without a key script the running pictures end after one pass, when they ask for a key.
struct Program {
  Program() { program.RegisterFonts(); }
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

using V = vgatest::VgaTest;

constexpr double kPicture = bench::kPictureTarget;
constexpr double kPlain = bench::kPlainTarget;  // colour bars, fields and grids
// The start picture is drawn in the order its description gives, step by step: what that order
// costs is its reading, with no ratio to stay within.
constexpr double kInItsOrder = 0;

void Picture(const char* key, const char* name, void (V::*picture)(), double target = kPicture) {
  bench::RegisterPicture(
      "vgatest", std::string(key) + " " + name, [picture, target](benchmark::State& state) {
        Program p;
        bench::MeasureAgainstFrameWrite(state, p.screen.graphics, target, [&] { p.Draw(picture); });
      });
}

// The start picture as the program first shows it, with the logo and text box: a program fresh
// from its start each time (it keeps only a handful of variables).
void FirstStartPicture() {
  bench::RegisterPicture(
      "vgatest", "start StartPicture (first, with logo)", [](benchmark::State& state) {
        Program p;
        bench::MeasureAgainstFrameWrite(state, p.screen.graphics, kInItsOrder, [&] {
          V fresh{p.kernel, p.console, vgatest::EnglishTexts()};
          fresh.StartPicture();
        });
      });
}

// The letter screens fill the text screen; its stand-in frame is the 720 x 400 image that
// shots and the export make of it.
void TextScreen(const char* key, const char* name, void (V::*picture)()) {
  bench::RegisterPicture("vgatest", std::string(key) + " " + name + " (text screen)",
                         [picture](benchmark::State& state) {
                           Program p;
                           host::FrameBuffer image;
                           image.width = host::kTextImageWidth;
                           image.height = host::kTextImageHeight;
                           image.pixels.resize(static_cast<std::size_t>(image.width) *
                                               static_cast<std::size_t>(image.height));
                           bench::MeasureAgainstFrameWrite(state, image, kPicture,
                                                           [&] { p.Draw(picture); });
                         });
}

const bool kRegistered = [] {
  FirstStartPicture();
  Picture("Alt+F9", "StartPicture", &V::StartPicture, kInItsOrder);
  Picture("F1", "HelpPicture", &V::HelpPicture);
  Picture("Space", "MenuPicture", &V::MenuPicture);
  Picture("Alt+F10", "InfoPicture", &V::InfoPicture);
  Picture("F2", "GreyScalePicture", &V::GreyScalePicture);
  Picture("F3", "BrightnessPicture (one level)", &V::BrightnessPicture);
  Picture("F4", "CrosshatchPicture", &V::CrosshatchPicture, kPlain);
  Picture("F5", "JumpSignalPicture", &V::JumpSignalPicture);
  Picture("F6", "WhiteLevelsPicture", &V::WhiteLevelsPicture);
  Picture("F7", "DarkScreenPicture", &V::DarkScreenPicture);
  Picture("F8", "HighVoltagePicture", &V::HighVoltagePicture);
  Picture("F9", "CircleFramePicture", &V::CircleFramePicture);
  Picture("F10", "GridCirclePicture", &V::GridCirclePicture);
  Picture("Alt+F1", "GridPicture", &V::GridPicture, kPlain);
  Picture("Alt+F2", "PixelPicture", &V::PixelPicture);
  Picture("Alt+F3", "CombiPicture", &V::CombiPicture);
  Picture("Alt+F4", "HorizontalColourBarsPicture", &V::HorizontalColourBarsPicture, kPlain);
  Picture("Alt+F5", "VerticalColourBarsPicture", &V::VerticalColourBarsPicture, kPlain);
  Picture("Alt+F6", "GreenFieldPicture", &V::GreenFieldPicture, kPlain);
  Picture("Alt+F7", "RedFieldPicture", &V::RedFieldPicture, kPlain);
  Picture("Alt+F8", "BlueFieldPicture", &V::BlueFieldPicture, kPlain);
  Picture("Alt+1", "BurstPicture", &V::BurstPicture);
  Picture("Alt+2", "SixteenColourBarsPicture", &V::SixteenColourBarsPicture, kPlain);
  Picture("Alt+3", "Resolution320x200Picture", &V::Resolution320x200Picture);
  Picture("Alt+4", "Resolution640x200Picture", &V::Resolution640x200Picture);
  Picture("Alt+5", "Resolution640x350Picture", &V::Resolution640x350Picture);
  Picture("Alt+6", "Resolution640x480Picture", &V::Resolution640x480Picture);
  Picture("Alt+B", "RunningBarPicture (one pass)", &V::RunningBarPicture);
  Picture("Alt+M", "MultiburstPicture", &V::MultiburstPicture);
  TextScreen("Alt+E", "LetterEPicture", &V::LetterEPicture);
  TextScreen("Alt+H", "LetterHPicture", &V::LetterHPicture);
  return true;
}();

}  // namespace
