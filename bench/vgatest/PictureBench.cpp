// The time to draw each picture of the picture table headless against a memset of its mode's
// frame, measured alternately (bench/common/FrameRatio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "bench/common/FrameRatio.h"
#include "graphics/GraphicsProgram.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/host/TextScreenImage.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "vgatest/PictureTable.h"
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

// The pictures held to the plainer target, by their name in the picture table.
constexpr std::string_view kPlainPictures[] = {
    "crosshatch", "grid", "colour-bars-horizontal", "colour-bars-vertical", "green",
    "red",        "blue", "sixteen-colour-bars",
};

bool InTable(std::string_view name) {
  return std::any_of(vgatest::kPictureTable.begin(), vgatest::kPictureTable.end(),
                     [&](const vgatest::PictureRow& row) { return row.name == name; });
}

double TargetOf(const vgatest::PictureRow& row) {
  const bool plain = std::find(std::begin(kPlainPictures), std::end(kPlainPictures), row.name) !=
                     std::end(kPlainPictures);
  if (row.name == "start-picture") return kInItsOrder;
  return plain ? kPlain : kPicture;
}

void Picture(const std::string& name, void (V::*picture)(), double target) {
  bench::RegisterPicture("vgatest", name, [picture, target](benchmark::State& state) {
    Program p;
    bench::MeasureAgainstFrameWrite(state, p.screen.graphics, target, [&] { p.Draw(picture); });
  });
}

// The start picture as the program first shows it, with the logo and text box: a program fresh
// from its start each time (it keeps only a handful of variables).
void FirstStartPicture() {
  bench::RegisterPicture(
      "vgatest", "start start-picture (first, with logo)", [](benchmark::State& state) {
        Program p;
        bench::MeasureAgainstFrameWrite(state, p.screen.graphics, kInItsOrder, [&] {
          V fresh{p.kernel, p.console, vgatest::EnglishTexts()};
          fresh.StartPicture();
        });
      });
}

// The letter screens fill the text screen; its stand-in frame is the 720 x 400 image that
// shots and the export make of it.
void TextScreen(const std::string& name, void (V::*picture)()) {
  bench::RegisterPicture("vgatest", name + " (text screen)", [picture](benchmark::State& state) {
    Program p;
    host::FrameBuffer image;
    image.width = host::kTextImageWidth;
    image.height = host::kTextImageHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    bench::MeasureAgainstFrameWrite(state, image, kPicture, [&] { p.Draw(picture); });
  });
}

// Every row of the picture table that draws a picture (Esc ends the program instead), named by
// its key and its name in the table; a running picture for one pass, until it asks for a key.
const bool kRegistered = [] {
  for (const std::string_view plain : kPlainPictures) {
    if (!InTable(plain)) {
      std::fprintf(stderr, "bench_vgatest: no picture of the table is named %.*s\n",
                   static_cast<int>(plain.size()), plain.data());
    }
  }
  FirstStartPicture();
  for (const vgatest::PictureRow& row : vgatest::kPictureTable) {
    if (row.mode == 0) continue;
    const std::string name = std::string(row.key) + " " + std::string(row.name);
    if (row.shows == vgatest::ScreenKind::Text) {
      TextScreen(name, row.picture);
    } else {
      Picture(row.running ? name + " (one pass)" : name, row.picture, TargetOf(row));
    }
  }
  return true;
}();

}  // namespace
