// The time to draw a few pictures headless, as plain lines "<picture> <ms per picture>", so that
// the same source measures the native build and the web build (run by node): the web build has
// no benchmark library. scripts/bench-web.sh sets the two side by side.
#include <chrono>
#include <cstdio>
#include <string_view>

#include "graphics/GraphicsProgram.h"
#include "platform/console/Console.h"
#include "platform/console/ProgramExit.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/kernel/Kernel.h"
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

using V = vgatest::VgaTest;

struct Picture {
  std::string_view name;
  void (V::*draw)();
};

constexpr Picture kPictures[] = {
    {"vgatest-Alt+F3-combination", &V::CombiPicture},
    {"vgatest-F10-grid-circle", &V::GridCirclePicture},
    {"vgatest-Alt+M-multiburst", &V::MultiburstPicture},
    {"vgatest-Alt+F9-start-picture", &V::StartPicture},
};

}  // namespace

int main() {
  for (const Picture& picture : kPictures) {
    std::printf("%.*s %.4f\n", static_cast<int>(picture.name.size()), picture.name.data(),
                MillisPerPicture(picture.draw));
  }
  return 0;
}
