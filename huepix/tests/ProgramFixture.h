#pragma once

#include <string>
#include <utility>
#include <vector>

#include "huepix/HuePix.h"
#include "platform/console/Console.h"
#include "platform/host/Screen.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"

namespace huepix::testing {

// The program on a fake host, for calling its procedures one at a time.
struct ProgramOnFakeHost {
  explicit ProgramOnFakeHost(std::vector<std::string> words = {})
      : console(screen, host,
                console::ConsoleSetup{std::move(words), {}, 240, nullptr, nullptr, {}}) {}

  int Pixel(int x, int y) const { return kernel.GetPixel(x, y); }

  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console;
  HuePix program{kernel, console};
};

}  // namespace huepix::testing
