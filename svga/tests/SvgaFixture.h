#pragma once

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "svga/Svga.h"

namespace svga {

// The program on a fake host with its fonts registered and graphics open, for drawing
// procedures called one at a time.
class SvgaFixture : public ::testing::Test {
 protected:
  SvgaFixture() {
    kernel.RegisterBGIfont(graphics::TriplexFontImage());
    kernel.RegisterBGIfont(graphics::SmallFontImage());
    kernel.RegisterBGIfont(graphics::EuroFontImage());
  }

  int Pixel(int x, int y) const { return kernel.GetPixel(x, y); }
  int Width() const { return kernel.Frame().width; }
  int Height() const { return kernel.Frame().height; }

  host::Screen screen;
  host::testing::FakeHost host;
  kernel::Kernel kernel{screen, host};
  console::Console console{screen, host, {}};
  Svga program{kernel, console};
};

}  // namespace svga
