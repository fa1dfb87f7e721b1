// The running band: its height in each width, and the key that stops it stays for the key loop.
#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/host/testing/FakeHost.h"
#include "platform/kernel/Kernel.h"
#include "svga/Svga.h"

namespace svga {
namespace {

struct BandCase {
  std::int16_t mode;
  int bandRows;
  host::PictureSize freeFormat = host::kDefaultFreeFormatSize;  // mode 20's size
};
void PrintTo(const BandCase& c, std::ostream* out) {
  *out << "mode " << c.mode << " " << c.freeFormat.width << "x" << c.freeFormat.height;
}

class RunningLinesTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(RunningLinesTest, AWhiteBandOfFixedHeightRunsUntilAKeyWaits) {
  host::Screen screen;
  host::testing::FakeHost host;
  host.freeFormat = GetParam().freeFormat;
  kernel::Kernel kernel{screen, host};
  console::ConsoleSetup setup;
  setup.script.steps.push_back({500'000, {{"a", {'a'}}}});  // typed half a second in
  console::Console console{screen, host, setup};
  Svga program{kernel, console};

  program.RequestedMode = GetParam().mode;
  program.RunningLinesPicture();
  EXPECT_GE(host.now, 500'000);
  int white = 0;
  for (int y = 8; y <= kernel.GetMaxY() - 8; ++y) white += kernel.GetPixel(100, y) == 15 ? 1 : 0;
  EXPECT_EQ(white, GetParam().bandRows);
  EXPECT_EQ(console.ReadKeyByte(), 'a') << "the key is left waiting";
}

// X div 5 - X div 8 rows; on wide, low panels, where both rows would start below the band's
// way, at most half of it: (Y - 16) / 2.
INSTANTIATE_TEST_SUITE_P(Widths, RunningLinesTest,
                         ::testing::Values(BandCase{1, 24}, BandCase{4, 48}, BandCase{5, 60},
                                           BandCase{20, 91, {1920, 200}},
                                           BandCase{20, 91, {7680, 200}}));

}  // namespace
}  // namespace svga
