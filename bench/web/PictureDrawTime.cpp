// The time to draw a few pictures headless, as plain lines "<picture> <ms per picture>", so that
// the same source measures the native build and the web build (run by node): the web build has
// no benchmark library. scripts/bench-web.sh sets the two side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "graphics/GraphicsProgram.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/kernel/Kernel.h"
#include "vgatest/PictureTable.h"
#include "vgatest/VgaTest.h"

namespace {

// A sink for the text screen's echo.
class NoEcho : public std::streambuf {};

struct Program {
  Program() { program.RegisterFonts(); }
  void Draw(void (vgatest::VgaTest::*picture)()) {
    try {
      (program.*picture)();
    } catch (const console::ProgramExit&) {
    }
  }
  NoEcho sink;
  std::ostream echo{&sink};
  host::Screen screen;
  headless::HeadlessHost host{echo};
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, {}};
  vgatest::VgaTest program{kernel, console, vgatest::EnglishTexts()};
};

// Draws `picture` again and again for at least half a second; milliseconds per drawing.
double MillisPerPicture(void (vgatest::VgaTest::*picture)()) {
  using Clock = std::chrono::steady_clock;
  Program p;
  p.Draw(picture);
  int count = 0;
  const Clock::time_point start = Clock::now();
  Clock::duration elapsed{};
  while (elapsed < std::chrono::milliseconds(500)) {
    p.Draw(picture);
    ++count;
    elapsed = Clock::now() - start;
  }
  return std::chrono::duration<double, std::milli>(elapsed).count() / count;
}

// The pictures timed, by their keys in the picture table: a mix of lines, circles, bursts and
// text.
constexpr std::string_view kKeys[] = {"Alt+F3", "F10", "Alt+M", "Alt+F9"};

}  // namespace

int main() {
  for (const std::string_view key : kKeys) {
    const auto row = std::find_if(vgatest::kPictureTable.begin(), vgatest::kPictureTable.end(),
                                  [&](const vgatest::PictureRow& r) { return r.key == key; });
    if (row == vgatest::kPictureTable.end()) {
      std::fprintf(stderr, "bench_web_draw_time: no picture of the table has the key %.*s\n",
                   static_cast<int>(key.size()), key.data());
      continue;
    }
    std::printf("vgatest-%.*s-%.*s %.4f\n", static_cast<int>(key.size()), key.data(),
                static_cast<int>(row->name.size()), row->name.data(),
                MillisPerPicture(row->picture));
  }
  return 0;
}
