// A font that cannot be registered, and graphics that cannot be opened at any screen.
#include <gtest/gtest.h>

#include <memory>

#include "svga/tests/RunSupport.h"

namespace svga {
namespace {

// Makes the program's start fail at a chosen point and checks how the run ends. Each of the two
// kernels overrides one virtual call, counts its uses and fails the one whose number the test case
// gives; other calls go on to the real kernel. The tests pass these kernels to RunSvga through its
// factory argument. In both groups the run must end with code 1, in text mode, with exactly the
// expected line on standard output.
class FontFailingKernel : public kernel::Kernel {
 public:
  // The counter belongs to the test and is passed by pointer, because the kernel is handed over to
  // the run and the test reads the count afterwards. It must outlive the kernel.
  FontFailingKernel(host::Screen& screen, host::Host& host, int failingCall, int* calls)
      : Kernel(screen, host), failingCall_(failingCall), calls_(calls) {}

  int RegisterBGIfont(std::span<const std::uint8_t> image) override {
    // Counting comes before comparing, so calls are numbered from 1. With failingCall 2 the first
    // font registers normally and the second fails.
    if (++*calls_ == failingCall_) {
      Fail(kernel::grFontNotFound, "FONT.CHR");
      return kernel::grFontNotFound;
    }
    return Kernel::RegisterBGIfont(image);
  }

 private:
  int failingCall_;
  int* calls_;
};

struct FontCase {
  int failingCall;
  // Held without the line end, which the test adds before comparing.
  std::string line;
};

class FontErrorTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontErrorTest, NamesTheFontAndStopsBeforeGraphics) {
  int calls = 0;
  const launcher::RunResult run =
      RunSvga({"4", "51", "53", "54"}, [&](host::Screen& screen, host::Host& host) {
        return std::make_unique<FontFailingKernel>(screen, host, GetParam().failingCall, &calls);
      });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
  EXPECT_EQ(run.stdoutText, GetParam().line + "\n");
  EXPECT_EQ(calls, GetParam().failingCall) << "the fonts after the failing one are not tried";
}

// The number is the font's place in the order of registration, so a change of that order in the
// program must be followed here.
INSTANTIATE_TEST_SUITE_P(EachFont, FontErrorTest,
                         ::testing::Values(FontCase{1, "tripelexFont file not found (FONT.CHR)"},
                                           FontCase{2, "SmallFont file not found (FONT.CHR)"},
                                           FontCase{3, "EuroFont file not found (FONT.CHR)"}));

// Asks for a driver that is not installed at the chosen opening, so the kernel fails it.
class OpenFailingKernel : public kernel::Kernel {
 public:
  OpenFailingKernel(host::Screen& screen, host::Host& host, int failingCall)
      : Kernel(screen, host), failingCall_(failingCall) {}

  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path) override {
    // The driver is a reference, so the caller's variable changes as well. The real InitGraph
    // still runs and meets the bad number itself, so the error comes from the kernel's own path.
    if (++calls_ == failingCall_) driver = 99;
    Kernel::InitGraph(driver, mode, path);
  }

 private:
  int failingCall_;
  int calls_ = 0;
};

struct OpenCase {
  std::string keys;
  int failingCall;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of OpenCase. A case
// then reads like "F3" opening 3.
void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << '"' << c.keys << "\" opening " << c.failingCall;
}

class OpenGraphicsFailureTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenGraphicsFailureTest, WritesTheKernelErrorOnTheTextScreenAndEndsWithCodeOne) {
  const launcher::RunResult run =
      RunSvga({"--keys=" + GetParam().keys, "4", "51", "53", "54"},
              [&](host::Screen& screen, host::Host& host) {
                return std::make_unique<OpenFailingKernel>(screen, host, GetParam().failingCall);
              });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.screen.mode, host::VideoMode::Text);
  EXPECT_EQ(run.stdoutText, "Fehler bei der Initialisierung.:Graphics hardware not detected\n");
}

// F3, Right and Esc each bring the program to a third opening, so the same ending is required
// whichever key led there.
INSTANTIATE_TEST_SUITE_P(AnyScreen, OpenGraphicsFailureTest,
                         ::testing::Values(OpenCase{"", 1}, OpenCase{"", 2}, OpenCase{"F3", 3},
                                           OpenCase{"Right", 3}, OpenCase{"Esc", 3}));

}  // namespace
}  // namespace svga
